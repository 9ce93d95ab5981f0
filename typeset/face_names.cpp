/*
 * Writes a face as text in two notations: a CSS declaration escaped here character by character,
 * and a fontconfig name that fontconfig unparses from a pattern, so the escaping there is its own.
 */
#include "typeset/face_names.h"

#include "typeset/fontconfig_pattern.h"

namespace typeset {

// Quotes and backslashes are escaped; other characters a string cannot hold
// raw, such as a line break, are written as hexadecimal escapes.
QString cssFontFamily(const QString &family)
{
    QString quoted;
    // A line feed comes out as `\a ` with its space: the space ends the escape, or a following `b`
    // would be read as another hexadecimal digit.
    for (const QChar c : family) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\') + c;
        else if (c.category() == QChar::Other_Control)
            quoted += QStringLiteral("\\%1 ").arg(c.unicode(), 0, 16);
        else
            quoted += c;
    }
    return QStringLiteral("font-family: \"%1\";").arg(quoted);
}

QString fontconfigPattern(const QString &family, const FaceChoice &choice)
{
    FcPatternPtr pattern(FcPatternCreate());
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8 *>(name.data()));
    if (!choice.style.isEmpty())
        FcPatternAddString(pattern.get(), FC_STYLE,
                           reinterpret_cast<const FcChar8 *>(choice.style.constData()));
    // The style names the face as its file has it, so a faked weight or slant goes in as a
    // property beside it.
    if (choice.syntheticBold)
        FcPatternAddInteger(pattern.get(), FC_WEIGHT, FC_WEIGHT_BOLD);
    if (choice.syntheticItalic)
        FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ITALIC);
    FcChar8 *text = FcNameUnparse(pattern.get());
    if (!text)
        return {};
    const QString unparsed = QString::fromUtf8(reinterpret_cast<const char *>(text));
    FcStrFree(text);
    return unparsed;
}

} // namespace typeset
