#pragma once

#include "typeset/fontconfig_pattern.h"

#include <QByteArrayView>

namespace typeset {

// Whether every pattern of a folder cache file can be read without leaving
// it. fontconfig checks where a cache's fonts and value lists lie, but not all
// of their values, nor its strings, character sets or language sets, which a
// damaged cache points anywhere; some damage crashes its own loading. Only the
// layout of fontconfig's cache format 8 is read: any other is not trusted.
bool cacheIsSound(QByteArrayView bytes);

// Removes the caches of `folder` that fontconfig would load and that are not
// sound, so that the next read of the folder scans it and writes them again.
void removeUnsoundCaches(FcConfig *config, const QByteArray &folder);

} // namespace typeset
