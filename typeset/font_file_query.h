#pragma once

#include "typeset/fontconfig_pattern.h"

#include <QStringList>
#include <vector>

namespace typeset {

struct FcFontSetDeleter {
    void operator()(FcFontSet *set) const { FcFontSetDestroy(set); }
};
using FcFontSetPtr = std::unique_ptr<FcFontSet, FcFontSetDeleter>;

// Every face in each file, as fontconfig's own query reads it: each face of a
// collection and each named instance of a variable font. A file that is not a
// font, or cannot be read, gives no set.
std::vector<FcFontSetPtr> queryFontFiles(FcConfig *config, const QStringList &paths);

} // namespace typeset
