#pragma once

#include <fontconfig/fontconfig.h>
#include <memory>

namespace typeset {

// A fontconfig pattern owned here, destroyed with its owner.
struct FcPatternDeleter {
    void operator()(FcPattern *pattern) const { FcPatternDestroy(pattern); }
};
using FcPatternPtr = std::unique_ptr<FcPattern, FcPatternDeleter>;

} // namespace typeset
