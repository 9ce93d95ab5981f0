#pragma once

#include "typeset/fontconfig_pattern.h"

#include <QStringList>
#include <functional>
#include <vector>

namespace typeset {

struct FcFontSetDeleter {
    void operator()(FcFontSet *set) const { FcFontSetDestroy(set); }
};
using FcFontSetPtr = std::unique_ptr<FcFontSet, FcFontSetDeleter>;

// Every face in each file, as fontconfig's own query reads it: each face of a
// collection and each named instance of a variable font. A file that is not a
// font, or cannot be read, gives no set; nor does a FIFO, socket or device, or a
// WOFF that would inflate past kInflatedMost. Files are read until `goOn`, if
// given, told how many are read, says no; it may be called on any thread.
std::vector<FcFontSetPtr> queryFontFiles(FcConfig *config, const QStringList &paths,
                                         const std::function<bool(qsizetype)> &goOn = {});

} // namespace typeset
