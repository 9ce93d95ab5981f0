#pragma once

#include "typeset/type_settings.h"

#include <QByteArray>
#include <vector>

namespace typeset {

// What a face file offers to be set with: its axes and its layout features.
struct FaceDesign {
    struct AxisRange {
        Tag tag;
        double minimum;
        double defaultValue;
        double maximum;
    };
    // In the face's own order, as FreeType takes coordinates.
    std::vector<AxisRange> axes;
    // The coordinates the face opens at: its named instance's, or the defaults.
    std::vector<double> opened;
    FaceAbilities abilities;
};

// An instance of a variable face: FreeType's design coordinates, 16.16, one per
// axis in the face's order; empty for the face as it opens.
using Instance = QByteArray;

// The instance `settings` ask of a face with `design` at `pointSize`; empty when
// that is the face as it opens, as it always is for a face without axes.
Instance instanceFor(const FaceDesign &design, const TypeSettings &settings, double pointSize);

} // namespace typeset
