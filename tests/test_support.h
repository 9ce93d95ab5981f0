#pragma once

#include "windows/frm_glyphora.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

namespace test {

// The main window over the installed fonts, as the program loads it.
std::unique_ptr<windows::FrmGlyphora> startProgram();

// The main window, loaded over a catalogue of exactly these names.
std::unique_ptr<windows::FrmGlyphora> loadWindow(const QStringList &fonts);

// Names "Font 01" .. "Font NN", already in order.
QStringList numberedFonts(int count);

QStringList tagCaptions(const windows::FrmGlyphora &window);
// The captions of the rows shown, in order.
QStringList shownCaptions(const windows::FrmGlyphora &window);
// Puts every label of the rows where the layout has it, as if each had come
// into view, so a test can read every row's labels, not only those in view.
void placeEveryLabel(const windows::FrmGlyphora &window);

// The window's control of that object name; the test stops without one.
template <class T> T *control(const QWidget &window, const QString &name)
{
    T *found = window.findChild<T *>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

// The first line of the rows the viewport shows: below any strip open over them.
int viewportTop(const windows::FrmGlyphora &window);
// Where a row's tag starts, in the window.
int topInWindow(const windows::FrmGlyphora &window, const platform::Label &tag);
// The row at the top: the first whose top edge shows. The bar moves in steps,
// so a row it goes to may sit a little below the viewport's top edge.
QString rowAtTop(const windows::FrmGlyphora &window);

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

// Captions cut short on the form's widgets and labels, measured the way each
// paints: a button's past the style's text area, a label's past its own width
// or the widget lying over its right end. A hidden button of the form's own is
// left out (the strips are measured open); one of a window it owns is not.
QStringList cutCaptions(const platform::Form &form);
// The same, of the labels the form paints alone.
QStringList cutLabels(const platform::Form &form);

} // namespace test
