#include "typeset/character_map.h"

#include "typeset/open_face.h"

#include <algorithm>
#include <array>

namespace typeset {

namespace {

constexpr char32_t kLastCodePoint = 0x10FFFF;

bool isSurrogate(FT_ULong code)
{
    return code >= 0xD800 && code <= 0xDFFF;
}

} // namespace

std::optional<unsigned> CharacterMap::glyph(char32_t code) const
{
    const auto found = std::lower_bound(
        characters.cbegin(), characters.cend(), code,
        [](const MappedCharacter &mapped, char32_t wanted) { return mapped.code < wanted; });
    if (found == characters.cend() || found->code != code)
        return std::nullopt;
    return found->glyph;
}

CharacterMap readCharacterMap(const OpenFace &open)
{
    CharacterMap map;
    FT_Face face = open.face();
    if (!face)
        return map;
    map.glyphCount = int(std::max<FT_Long>(face->num_glyphs, 0));
    // A symbol face's cmap is the one fontconfig and the shaper read it through.
    if (!face->charmap || (face->charmap->encoding != FT_ENCODING_UNICODE &&
                           face->charmap->encoding != FT_ENCODING_MS_SYMBOL))
        return map;
    // FreeType steps through the cmap in code point order, passing over glyph 0
    // and glyphs past the last (the generated broken face checks it); the walk
    // stops at the end of Unicode or where a table fails to ascend, so it keeps
    // at most one entry for each code point, eight bytes each: 9 MB.
    FT_UInt glyph = 0;
    FT_ULong code = FT_Get_First_Char(face, &glyph);
    FT_ULong previous = 0;
    bool first = true;
    while (glyph != 0 && code <= kLastCodePoint && (first || code > previous)) {
        if (isSurrogate(code))
            ++map.leftOut;
        else
            map.characters.push_back({char32_t(code), glyph});
        previous = code;
        first = false;
        code = FT_Get_Next_Char(face, code, &glyph);
    }
    return map;
}

std::optional<GlyphFacts> readGlyphFacts(const OpenFace &open, char32_t code)
{
    hb_font_t *font = open.shaper();
    if (!font || code > kLastCodePoint || isSurrogate(code))
        return std::nullopt;
    hb_codepoint_t glyph = 0;
    if (!hb_font_get_nominal_glyph(font, code, &glyph) || glyph == 0)
        return std::nullopt;
    GlyphFacts facts;
    facts.glyph = glyph;
    std::array<char, 128> name{};
    if (hb_font_get_glyph_name(font, glyph, name.data(), unsigned(name.size())))
        facts.name = QString::fromLatin1(name.data());
    facts.advance = hb_font_get_glyph_h_advance(font, glyph) * open.unitScale();
    return facts;
}

} // namespace typeset
