#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace typeset {

class OpenFace;

// One character a face maps, and the glyph it maps it to.
struct MappedCharacter {
    char32_t code;
    unsigned glyph;
};

// Every character of a face's Unicode cmap that reaches a glyph the face has.
struct CharacterMap {
    // Sorted by code point, each once.
    std::vector<MappedCharacter> characters;
    int glyphCount = 0;
    // Surrogates the cmap maps, which are no characters: left out.
    long leftOut = 0;

    // The glyph `code` maps to; nothing when the face lacks it.
    std::optional<unsigned> glyph(char32_t code) const;
    bool contains(char32_t code) const { return glyph(code).has_value(); }
};

// What the face says of the glyph one character is drawn with.
struct GlyphFacts {
    unsigned glyph = 0;
    // The face's own name for it; empty where the face names none.
    QString name;
    // In pixels at the size the face is open at.
    double advance = 0;
};

// Walks the face's Unicode cmap once. A face with no Unicode cmap maps nothing.
CharacterMap readCharacterMap(const OpenFace &face);
// The glyph `code` is drawn with; nothing when the face lacks it.
std::optional<GlyphFacts> readGlyphFacts(const OpenFace &face, char32_t code);

} // namespace typeset
