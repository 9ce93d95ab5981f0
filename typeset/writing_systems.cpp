#include "typeset/writing_systems.h"

#include <QFontDatabase>
#include <fontconfig/fontconfig.h>

namespace typeset {

namespace {

struct WritingSystemTest {
    QFontDatabase::WritingSystem system;
    // The language fontconfig judges the face's coverage by, if it knows one.
    const char *language;
    // Otherwise a character of the script that the face must have.
    char32_t sample;
    // Scripts drawn only through OpenType layout need the face to carry it.
    const char *layout;
};

constexpr WritingSystemTest kTests[] = {
    {QFontDatabase::Latin, "en", 0, nullptr},
    {QFontDatabase::Greek, "el", 0, nullptr},
    {QFontDatabase::Cyrillic, "ru", 0, nullptr},
    {QFontDatabase::Armenian, "hy", 0, nullptr},
    {QFontDatabase::Hebrew, "he", 0, nullptr},
    {QFontDatabase::Arabic, "ar", 0, nullptr},
    {QFontDatabase::Syriac, "syr", 0, "syrc"},
    {QFontDatabase::Thaana, "div", 0, "thaa"},
    {QFontDatabase::Devanagari, "hi", 0, "deva"},
    {QFontDatabase::Bengali, "bn", 0, "beng"},
    {QFontDatabase::Gurmukhi, "pa", 0, "guru"},
    {QFontDatabase::Gujarati, "gu", 0, "gujr"},
    {QFontDatabase::Oriya, "or", 0, "orya"},
    {QFontDatabase::Tamil, "ta", 0, "taml"},
    {QFontDatabase::Telugu, nullptr, 0x0C15, "telu"},
    {QFontDatabase::Kannada, nullptr, 0x0C95, "knda"},
    {QFontDatabase::Malayalam, nullptr, 0x0D15, "mlym"},
    {QFontDatabase::Sinhala, nullptr, 0x0D9A, "sinh"},
    {QFontDatabase::Thai, "th", 0, nullptr},
    {QFontDatabase::Lao, "lo", 0, nullptr},
    {QFontDatabase::Tibetan, "bo", 0, nullptr},
    {QFontDatabase::Myanmar, nullptr, 0x1000, nullptr},
    {QFontDatabase::Georgian, "ka", 0, nullptr},
    {QFontDatabase::Khmer, "km", 0, "khmr"},
    {QFontDatabase::SimplifiedChinese, "zh-cn", 0, nullptr},
    {QFontDatabase::TraditionalChinese, "zh-tw", 0, nullptr},
    {QFontDatabase::Japanese, "ja", 0, nullptr},
    {QFontDatabase::Korean, "ko", 0, nullptr},
    {QFontDatabase::Vietnamese, "vi", 0, nullptr},
    {QFontDatabase::Ogham, "sga", 0, nullptr},
    {QFontDatabase::Runic, nullptr, 0x16A5, nullptr},
    {QFontDatabase::Nko, "nqo", 0, "nko "},
};

constexpr std::uint64_t bit(QFontDatabase::WritingSystem system)
{
    return std::uint64_t(1) << int(system);
}

bool hasLayoutFor(const FcPattern *face, const char *script)
{
    FcChar8 *capability;
    for (int n = 0; FcPatternGetString(face, FC_CAPABILITY, n, &capability) == FcResultMatch; ++n) {
        if (strstr(reinterpret_cast<const char *>(capability), script))
            return true;
    }
    return false;
}

} // namespace

std::uint64_t writingSystemsOf(const FcPattern *face)
{
    std::uint64_t systems = 0;
    FcLangSet *languages;
    const bool hasLanguages = FcPatternGetLangSet(face, FC_LANG, 0, &languages) == FcResultMatch;
    FcCharSet *characters;
    const bool hasCharacters =
        FcPatternGetCharSet(face, FC_CHARSET, 0, &characters) == FcResultMatch;
    bool knownLanguage = false;
    for (const WritingSystemTest &test : kTests) {
        if (test.layout && !hasLayoutFor(face, test.layout))
            continue;
        if (test.language && hasLanguages &&
            FcLangSetHasLang(languages, reinterpret_cast<const FcChar8 *>(test.language)) !=
                FcLangDifferentLang) {
            systems |= bit(test.system);
            knownLanguage = true;
        }
        if (test.sample && hasCharacters && FcCharSetHasChar(characters, test.sample))
            systems |= bit(test.system);
    }
    // A face with no language Qt knows, such as a symbol font, counts as Other.
    if (!knownLanguage)
        systems |= bit(QFontDatabase::Other);
    return systems;
}

} // namespace typeset
