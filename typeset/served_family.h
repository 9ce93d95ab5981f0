#pragma once

#include <QString>

namespace typeset {

// The family fontconfig serves when asked for `requested`: the family itself
// when it is installed, the one an alias such as "sans-serif" stands for, or
// an empty string when fontconfig finds nothing.
QString servedFamily(const QString &requested);

} // namespace typeset
