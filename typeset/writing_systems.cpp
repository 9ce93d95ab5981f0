#include "typeset/writing_systems.h"

#include <QFontDatabase>
#include <fontconfig/fontconfig.h>

namespace typeset {

namespace {

struct WritingSystemTest {
    QFontDatabase::WritingSystem system;
    // The language fontconfig judges the face's coverage by; Qt's own choice,
    // which for Runic and N'Ko is a language written in Latin letters.
    const char *language;
    // Scripts drawn only through OpenType layout need the face to carry it. Qt
    // lists "tibt" and "mymr" too, but does not ask for them.
    const char *layout;
};

// Qt 6's table in qfontconfigdatabase.cpp: it no longer tests sample characters.
constexpr WritingSystemTest kTests[] = {
    {QFontDatabase::Latin, "en", nullptr},
    {QFontDatabase::Greek, "el", nullptr},
    {QFontDatabase::Cyrillic, "ru", nullptr},
    {QFontDatabase::Armenian, "hy", nullptr},
    {QFontDatabase::Hebrew, "he", nullptr},
    {QFontDatabase::Arabic, "ar", nullptr},
    {QFontDatabase::Syriac, "syr", "syrc"},
    {QFontDatabase::Thaana, "div", "thaa"},
    {QFontDatabase::Devanagari, "hi", "deva"},
    {QFontDatabase::Bengali, "bn", "beng"},
    {QFontDatabase::Gurmukhi, "pa", "guru"},
    {QFontDatabase::Gujarati, "gu", "gujr"},
    {QFontDatabase::Oriya, "or", "orya"},
    {QFontDatabase::Tamil, "ta", "taml"},
    {QFontDatabase::Telugu, "te", "telu"},
    {QFontDatabase::Kannada, "kn", "knda"},
    {QFontDatabase::Malayalam, "ml", "mlym"},
    {QFontDatabase::Sinhala, "si", "sinh"},
    {QFontDatabase::Thai, "th", nullptr},
    {QFontDatabase::Lao, "lo", nullptr},
    {QFontDatabase::Tibetan, "bo", nullptr},
    {QFontDatabase::Myanmar, "my", nullptr},
    {QFontDatabase::Georgian, "ka", nullptr},
    {QFontDatabase::Khmer, "km", "khmr"},
    {QFontDatabase::SimplifiedChinese, "zh-cn", nullptr},
    {QFontDatabase::TraditionalChinese, "zh-tw", nullptr},
    {QFontDatabase::Japanese, "ja", nullptr},
    {QFontDatabase::Korean, "ko", nullptr},
    {QFontDatabase::Vietnamese, "vi", nullptr},
    {QFontDatabase::Ogham, "sga", nullptr},
    {QFontDatabase::Runic, "non", nullptr},
    {QFontDatabase::Nko, "man", "nko "},
};

constexpr std::uint64_t bit(QFontDatabase::WritingSystem system)
{
    return std::uint64_t(1) << int(system);
}

// A face without layout capabilities listed passes, as it does for Qt.
bool hasLayoutFor(const FcPattern *face, const char *script)
{
    FcChar8 *capability;
    if (FcPatternGetString(face, FC_CAPABILITY, 0, &capability) != FcResultMatch)
        return true;
    return strstr(reinterpret_cast<const char *>(capability), script) != nullptr;
}

} // namespace

std::uint64_t WritingSystems::ofLanguages(const FcLangSet *languages)
{
    auto &alike = known_[FcLangSetHash(languages)];
    for (const auto &[set, systems] : alike) {
        if (FcLangSetEqual(set, languages))
            return systems;
    }
    std::uint64_t systems = 0;
    for (const WritingSystemTest &test : kTests) {
        if (FcLangSetHasLang(languages, reinterpret_cast<const FcChar8 *>(test.language)) !=
            FcLangDifferentLang)
            systems |= bit(test.system);
    }
    alike.emplace_back(languages, systems);
    return systems;
}

std::uint64_t WritingSystems::of(const FcPattern *face)
{
    FcLangSet *languages;
    // Qt takes a face that lists no languages for a Latin one.
    if (FcPatternGetLangSet(face, FC_LANG, 0, &languages) != FcResultMatch)
        return bit(QFontDatabase::Latin);
    std::uint64_t systems = ofLanguages(languages);
    for (const WritingSystemTest &test : kTests) {
        if (test.layout && (systems & bit(test.system)) && !hasLayoutFor(face, test.layout))
            systems &= ~bit(test.system);
    }
    // A face with no language Qt knows, such as a symbol font, counts as Other.
    if (!systems)
        systems |= bit(QFontDatabase::Other);
    return systems;
}

} // namespace typeset
