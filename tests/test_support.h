#pragma once

#include "windows/frm_glyphora.h"

#include <QImage>
#include <QStringList>
#include <memory>

namespace test {

// The main window, loaded over a catalogue of exactly these names.
std::unique_ptr<windows::FrmGlyphora> loadWindow(const QStringList &fonts);

// Names "Font 01" .. "Font NN", already in order.
QStringList numberedFonts(int count);

QStringList tagCaptions(const windows::FrmGlyphora &window);

// Pixels darker than `threshold` in grey: the ink of dark text on a light ground.
int inkedPixels(const QImage &image, int threshold = 128);

// How far apart two drawings of the same text are: the mean absolute difference
// per channel over the whole image (0 to 255), and of the pixels inked in either
// image (more than 32 from the background), the share that are more than 96 apart.
struct ImageDifference {
    double meanPerChannel = 0;
    double shareOfInkOff = 0;
    int ink = 0;
};
ImageDifference compareImages(const QImage &a, const QImage &b,
                              QRgb background = qRgb(255, 255, 255));

} // namespace test
