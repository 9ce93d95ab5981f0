#pragma once

#include "windows/frm_glyphora.h"

#include <QStringList>
#include <memory>

namespace test {

// The main window, loaded over a catalogue of exactly these names.
std::unique_ptr<windows::FrmGlyphora> loadWindow(const QStringList &fonts);

// Names "Font 01" .. "Font NN", already in order.
QStringList numberedFonts(int count);

QStringList tagCaptions(const windows::FrmGlyphora &window);

} // namespace test
