/*
 * Turns a language tag into a readable name and into a line of text that shows a font off. Both
 * jobs first split the tag into QLocale's enums, then ask for a locale and check that it really is
 * for that language. Names fall back to the tag itself, samples to the script's sample and then to
 * an empty string. Nothing is kept between calls, so the functions can be called in any order.
 */
#include "rows/language_names.h"

#include <QFontDatabase>
#include <QLocale>
#include <optional>

namespace rows {

namespace {

// A field left at its Any value means the tag did not give that part or QLocale does not know its
// code. partsOf sets at most one of script and territory.
struct Parts {
    QLocale::Language language = QLocale::AnyLanguage;
    QLocale::Script script = QLocale::AnyScript;
    QLocale::Territory territory = QLocale::AnyTerritory;
};

// fontconfig writes a language, then a territory ("mn-mn") or a script ("und-zsye").
Parts partsOf(const QString &tag)
{
    Parts parts;
    parts.language = QLocale::codeToLanguage(tag.section(QLatin1Char('-'), 0, 0));
    // Empty for a tag with no hyphen, such as "hu", which leaves both script and territory at Any.
    const QString second = tag.section(QLatin1Char('-'), 1, 1);
    // Length tells the two apart: script codes have four letters, territory codes two letters or
    // three digits. So "zsye" is looked up as a script and "mn" as a territory.
    if (second.size() == 4)
        parts.script = QLocale::codeToScript(second);
    else if (!second.isEmpty())
        parts.territory = QLocale::codeToTerritory(second);
    return parts;
}

// Sentences that use the letters peculiar to their language, for the few
// languages whose script's sample would not show them.
struct Sentence {
    const char *tag;
    const char *text;
};
// Tags are matched whole and in lower case, so "de" finds its sentence here while "de-at" goes on
// to the sample for its script.
constexpr Sentence kSentences[] = {
    {"cs", "Příliš žluťoučký kůň úpěl ďábelské ódy"},
    {"de", "Zwölf Boxkämpfer jagen Viktor quer über den großen Sylter Deich"},
    {"es", "El veloz murciélago hindú comía feliz cardillo y kiwi"},
    {"fr", "Portez ce vieux whisky au juge blond qui fume"},
    {"hu", "Árvíztűrő tükörfúrógép"},
    {"pl", "Pchnąć w tę łódź jeża lub ośm skrzyń fig"},
    {"ru", "Съешь же ещё этих мягких французских булок, да выпей чаю"},
    {"sk", "Kŕdeľ šťastných ďatľov učí pri ústí Váhu mĺkveho koňa"},
    {"sv", "Flygande bäckasiner söka hwila på mjuka tuvor"},
    {"tr", "Pijamalı hasta yağız şoföre çabucak güvendi"},
};

// Qt's writing system for the script QLocale gives a language; Other where
// Qt has no sample for it.
QFontDatabase::WritingSystem writingSystemOf(const QLocale &locale)
{
    switch (locale.script()) {
    case QLocale::LatinScript:
        // Vietnamese is written in Latin script, but Qt keeps a separate writing system for it, so
        // the language has to be checked too.
        return locale.language() == QLocale::Vietnamese ? QFontDatabase::Vietnamese
                                                        : QFontDatabase::Latin;
    case QLocale::GreekScript:
        return QFontDatabase::Greek;
    case QLocale::CyrillicScript:
        return QFontDatabase::Cyrillic;
    case QLocale::ArmenianScript:
        return QFontDatabase::Armenian;
    case QLocale::HebrewScript:
        return QFontDatabase::Hebrew;
    case QLocale::ArabicScript:
        return QFontDatabase::Arabic;
    case QLocale::SyriacScript:
        return QFontDatabase::Syriac;
    case QLocale::ThaanaScript:
        return QFontDatabase::Thaana;
    case QLocale::DevanagariScript:
        return QFontDatabase::Devanagari;
    case QLocale::BanglaScript:
        return QFontDatabase::Bengali;
    case QLocale::GurmukhiScript:
        return QFontDatabase::Gurmukhi;
    case QLocale::GujaratiScript:
        return QFontDatabase::Gujarati;
    case QLocale::OdiaScript:
        return QFontDatabase::Oriya;
    case QLocale::TamilScript:
        return QFontDatabase::Tamil;
    case QLocale::TeluguScript:
        return QFontDatabase::Telugu;
    case QLocale::KannadaScript:
        return QFontDatabase::Kannada;
    case QLocale::MalayalamScript:
        return QFontDatabase::Malayalam;
    case QLocale::SinhalaScript:
        return QFontDatabase::Sinhala;
    case QLocale::ThaiScript:
        return QFontDatabase::Thai;
    case QLocale::LaoScript:
        return QFontDatabase::Lao;
    case QLocale::TibetanScript:
        return QFontDatabase::Tibetan;
    case QLocale::MyanmarScript:
        return QFontDatabase::Myanmar;
    case QLocale::GeorgianScript:
        return QFontDatabase::Georgian;
    case QLocale::KhmerScript:
        return QFontDatabase::Khmer;
    case QLocale::SimplifiedHanScript:
        return QFontDatabase::SimplifiedChinese;
    case QLocale::TraditionalHanScript:
        return QFontDatabase::TraditionalChinese;
    case QLocale::JapaneseScript:
        return QFontDatabase::Japanese;
    case QLocale::KoreanScript:
        return QFontDatabase::Korean;
    case QLocale::NkoScript:
        return QFontDatabase::Nko;
    default:
        return QFontDatabase::Other;
    }
}

// The locale QLocale has for the language, in the territory asked for where it
// has that one; none when it has no data for the language at all.
std::optional<QLocale> localeOf(const Parts &parts)
{
    if (parts.language == QLocale::AnyLanguage)
        return std::nullopt;
    const QLocale locale(parts.language, parts.script, parts.territory);
    // QLocale's constructor does not fail for a language it has no data for; it falls back to the
    // default locale. Without this check such a tag would get the name and sample of the user's
    // own language.
    if (locale.language() != parts.language)
        return std::nullopt;
    return locale;
}

} // namespace

QString LanguageName::caption() const
{
    // nameOfLanguage puts the tag in `english` when the language is unknown; this keeps the
    // caption from saying it twice.
    if (english == tag)
        return tag;
    // A native name that only repeats the English one is dropped: "af" gives "Afrikaans · af".
    if (native.isEmpty() || native.compare(english, Qt::CaseInsensitive) == 0)
        return QStringLiteral("%1 · %2").arg(english, tag);
    return QStringLiteral("%1 · %2 · %3").arg(english, native, tag);
}

LanguageName nameOfLanguage(const QString &tag)
{
    const Parts parts = partsOf(tag);
    if (parts.language == QLocale::AnyLanguage)
        return {tag, tag, {}};
    LanguageName name{tag, QLocale::languageToString(parts.language), {}};
    if (parts.territory != QLocale::AnyTerritory)
        name.english += QStringLiteral(" (%1)").arg(QLocale::territoryToString(parts.territory));
    else if (parts.script != QLocale::AnyScript)
        name.english += QStringLiteral(" (%1)").arg(QLocale::scriptToString(parts.script));
    // The English name is built from the tag's own parts, so it stands even when there is no
    // locale; only the native name then stays empty.
    if (const std::optional<QLocale> locale = localeOf(parts)) {
        name.native = locale->nativeLanguageName();
        // The territory in its own words only where QLocale has the pair.
        if (parts.territory != QLocale::AnyTerritory && !name.native.isEmpty() &&
            locale->territory() == parts.territory)
            name.native += QStringLiteral(" (%1)").arg(locale->nativeTerritoryName());
    }
    return name;
}

QString languageSample(const QString &tag)
{
    for (const Sentence &sentence : kSentences) {
        if (tag == QLatin1String(sentence.tag))
            return QString::fromUtf8(sentence.text);
    }
    const std::optional<QLocale> locale = localeOf(partsOf(tag));
    if (!locale)
        return {};
    // The script comes from the locale, not the tag, so a territory can decide it: "zh-tw"
    // resolves to Traditional Han.
    const QFontDatabase::WritingSystem system = writingSystemOf(*locale);
    return system == QFontDatabase::Other ? QString() : QFontDatabase::writingSystemSample(system);
}

} // namespace rows
