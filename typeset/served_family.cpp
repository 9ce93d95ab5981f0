#include "typeset/served_family.h"

#include "typeset/fontconfig_pattern.h"

namespace typeset {

QString servedFamily(const QString &requested)
{
    const QByteArray name = requested.toUtf8();
    // fontconfig takes C strings: a name with a NUL in it would be another name.
    if (name.trimmed().isEmpty() || name.contains('\0'))
        return {};
    FcPatternPtr pattern(FcPatternCreate());
    if (!pattern || !FcPatternAddString(pattern.get(), FC_FAMILY,
                                        reinterpret_cast<const FcChar8 *>(name.constData())))
        return {};
    // The steps every fontconfig client takes before matching, Qt among them.
    if (!FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern))
        return {};
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const FcPatternPtr match(FcFontMatch(nullptr, pattern.get(), &result));
    FcChar8 *family = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &family) != FcResultMatch)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char *>(family));
}

} // namespace typeset
