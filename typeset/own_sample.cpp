/*
 * Picks a sample text from a character map alone: Qt's ready samples are tried first, and when the
 * map covers none of them whole, a line is strung together from the mapped characters themselves.
 */
#include "typeset/own_sample.h"

#include <QFontDatabase>
#include <QList>

namespace typeset {

namespace {

constexpr int kOwnCharactersMost = 16;

// White space needs no glyph and is skipped; a sample that is empty or all spaces counts as not
// drawn, so it can't end the search with nothing to show.
bool draws(const CharacterMap &map, const QString &sample)
{
    bool any = false;
    for (const char32_t c : sample.toUcs4()) {
        if (QChar::isSpace(c))
            continue;
        if (!map.contains(c))
            return false;
        any = true;
    }
    return any;
}

} // namespace

QString ownSampleOf(const CharacterMap &map)
{
    for (int system = QFontDatabase::Latin; system < QFontDatabase::Symbol; ++system) {
        const QString sample =
            QFontDatabase::writingSystemSample(QFontDatabase::WritingSystem(system));
        if (draws(map, sample))
            return sample;
    }
    // A script Qt has no sample for: the face's own letters, before the
    // punctuation and digits it shares with every other script.
    const auto drawable = [](char32_t code) {
        const QChar::Category category = QChar::category(code);
        return !(code < 0x21 || QChar::isSpace(code) || category == QChar::Other_Control ||
                 category == QChar::Other_Format || category == QChar::Other_PrivateUse ||
                 category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing ||
                 category == QChar::Other_NotAssigned);
    };
    const auto shared = [](char32_t code) {
        const QChar::Script script = QChar::script(code);
        return script == QChar::Script_Common || script == QChar::Script_Inherited;
    };
    QString own;
    // The second pass runs only when the first took nothing, so a face of digits and punctuation
    // alone still gets a sample.
    for (const bool ownScriptOnly : {true, false}) {
        int taken = 0;
        for (const MappedCharacter &mapped : map.characters) {
            if (taken == kOwnCharactersMost)
                break;
            if (!drawable(mapped.code) || (ownScriptOnly && shared(mapped.code)))
                continue;
            if (!own.isEmpty())
                own += u' ';
            // A code above U+FFFF takes two QChars and separators add more, so `taken` counts
            // characters apart from the string's length: 16 letters make 31 code points.
            own += QString::fromUcs4(&mapped.code, 1);
            ++taken;
        }
        if (!own.isEmpty())
            break;
    }
    return own;
}

} // namespace typeset
