#pragma once

#include "windows/frm_glyphora.h"

#include <QStringList>
#include <memory>

namespace bench {

// The installed families, repeated until there are `count` names.
QStringList installedFamilies(int count);

// The main window, loaded over exactly these names.
std::unique_ptr<windows::FrmGlyphora> loadWindow(const QStringList &fonts);

} // namespace bench
