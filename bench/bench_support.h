#pragma once

#include "windows/frm_glyphora.h"

#include <QStringList>
#include <memory>

namespace bench {

// The first `count` distinct families of the catalogue in effect: run under a
// fontconfig of generated families (make_many_fonts.py) for large counts.
QStringList catalogueFamilies(int count);

// The main window, loaded over exactly these names.
std::unique_ptr<windows::FrmGlyphora> loadWindow(const QStringList &fonts);

// The main window over the catalogue's first `count` families, shown and painted.
std::unique_ptr<windows::FrmGlyphora> shownWindow(int count);

} // namespace bench
