#pragma once

#include <cstdint>

struct _FcPattern;

namespace typeset {

// The writing systems of QFontDatabase::WritingSystem that a face supports, one
// bit for each by its value, counted as Qt's font database counts them over
// fontconfig: by the face's languages, and for scripts that need OpenType
// layout, by the layout the face carries.
std::uint64_t writingSystemsOf(const _FcPattern *face);

} // namespace typeset
