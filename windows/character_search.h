#pragma once

#include <QString>
#include <vector>

namespace typeset {
struct CharacterMap;
}

namespace windows {

// What the Characters window's search field asks for.
struct CharacterQuery {
    enum class Kind { Nothing, Name, CodePoints, Range, Text };
    Kind kind = Kind::Nothing;
    // For a name: its words.
    QString words;
    // For code points and text: each character asked, in order, each once.
    std::vector<char32_t> codes;
    // For a range: both ends, inclusive.
    char32_t first = 0;
    char32_t last = 0;
};

// "U+20AC", "0x20ac" or "20ac" (hex with a digit in it) are code points, several
// apart with spaces or commas; "U+0600..U+06FF" or "0600-06FF" a range; letters,
// digits, spaces and hyphens alone are words of a name; anything else, or a
// single character, is text whose every character is asked for.
CharacterQuery parseCharacterQuery(const QString &text);

struct CharacterSearch {
    // The characters asked for that the face has, in code point order.
    std::vector<char32_t> found;
    // Those it lacks: the first few, and how many in all. Unassigned code points of
    // a range or a name search are not counted as lacking.
    std::vector<char32_t> missing;
    long missingCount = 0;
    static constexpr std::size_t kMissingListed = 64;
};

// Runs on any thread: reads only its arguments and ICU.
CharacterSearch searchCharacters(const CharacterQuery &query, const typeset::CharacterMap &map);

} // namespace windows
