#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// The family fontconfig serves for `requested`, or nothing when it serves none
// or one that isn't among `installed`.
QString servedFamily(const QString &requested, const QStringList &installed);

// Without a desktop theme, Qt names the interface font by a generic name such as
// "Sans Serif" that no font carries, and then looks for it by trying installed
// families in turn: a visible pause with thousands of families, minutes with
// tens of thousands. This names the family fontconfig serves for it instead,
// which is the face Qt would end up with, so Qt finds it at once. An interface
// font that names an installed family is left as it is.
void useServedInterfaceFamily();

} // namespace platform
