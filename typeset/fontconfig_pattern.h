/*
 * Deleters that let std::unique_ptr release fontconfig's patterns, language sets and string sets.
 */
#pragma once

#include <fontconfig/fontconfig.h>
#include <memory>

namespace typeset {

// fontconfig objects owned here, each destroyed with its owner.
struct FcPatternDeleter {
    // Gives up one reference; a pattern also referenced elsewhere lives on. unique_ptr does not
    // call this for null.
    void operator()(FcPattern *pattern) const { FcPatternDestroy(pattern); }
};
using FcPatternPtr = std::unique_ptr<FcPattern, FcPatternDeleter>;

struct FcLangSetDeleter {
    void operator()(FcLangSet *languages) const { FcLangSetDestroy(languages); }
};
using FcLangSetPtr = std::unique_ptr<FcLangSet, FcLangSetDeleter>;

struct FcStrSetDeleter {
    void operator()(FcStrSet *strings) const { FcStrSetDestroy(strings); }
};
using FcStrSetPtr = std::unique_ptr<FcStrSet, FcStrSetDeleter>;

} // namespace typeset
