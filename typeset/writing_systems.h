#pragma once

#include <QHash>
#include <cstdint>
#include <utility>
#include <vector>

struct _FcLangSet;
struct _FcPattern;

namespace typeset {

// The writing systems of QFontDatabase::WritingSystem that a face supports, one
// bit for each by its value, counted as Qt's font database counts them over
// fontconfig: by the face's languages, and for scripts that need OpenType
// layout, by the layout the face carries.
class WritingSystems {
public:
    std::uint64_t of(const _FcPattern *face);

private:
    std::uint64_t ofLanguages(const _FcLangSet *languages);

    // Faces share language sets, and a catalogue of thousands holds few distinct
    // ones: what the languages say is kept for each set, by its hash.
    QHash<unsigned, std::vector<std::pair<const _FcLangSet *, std::uint64_t>>> known_;
};

} // namespace typeset
