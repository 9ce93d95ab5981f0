#include "typeset/sample_characters.h"

#include <QChar>
#include <QList>
#include <algorithm>

namespace typeset {

namespace {

// Unicode's Default_Ignorable_Code_Point (DerivedCoreProperties.txt, 15.0).
// Neither Qt nor HarfBuzz offers the property, and the list is short and stable.
constexpr char32_t kDefaultIgnorable[][2] = {
    {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x061C, 0x061C}, {0x115F, 0x1160}, {0x17B4, 0x17B5},
    {0x180B, 0x180F},   {0x200B, 0x200F},   {0x202A, 0x202E}, {0x2060, 0x206F}, {0x3164, 0x3164},
    {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

bool drawsNothing(char32_t c)
{
    for (const auto &range : kDefaultIgnorable) {
        if (c >= range[0] && c <= range[1])
            return true;
    }
    switch (QChar::category(c)) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
    case QChar::Other_Format:
        return true;
    default:
        return false;
    }
}

} // namespace

std::vector<char32_t> charactersToDraw(QStringView text)
{
    std::vector<char32_t> characters;
    // toUcs4 turns a lone surrogate into U+FFFD, which a face must have to draw it.
    for (const char32_t c : text.toUcs4()) {
        if (!drawsNothing(c))
            characters.push_back(c);
    }
    std::sort(characters.begin(), characters.end());
    characters.erase(std::unique(characters.begin(), characters.end()), characters.end());
    return characters;
}

} // namespace typeset
