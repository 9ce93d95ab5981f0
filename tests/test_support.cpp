/*
 * Helpers for tests of the main window: they open it on a made-up or the installed font list,
 * compare drawings pixel by pixel, report which rows show and where, and find text too wide for
 * its place. Both ways of opening set the shared Screen's catalogue before the window is created.
 * Helpers that read visibility or position row by row call placeEveryLabel() first. The checks for
 * cut text return a list of descriptions, empty when everything fits.
 */
#include "test_support.h"

#include "platform/label.h"
#include "platform/picture_box.h"
#include "platform/screen.h"
#include "windows/installed_fonts.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cstdlib>

namespace test {

std::unique_ptr<windows::FrmGlyphora> loadWindow(const QStringList &fonts)
{
    platform::Screen::instance().setCatalogue(
        std::make_unique<platform::FixedFontCatalogue>(fonts));
    return platform::Form::create<windows::FrmGlyphora>();
}

// Padded to five digits so that sorting by name keeps the numeric order: "Font 00002" comes before
// "Font 00010".
QStringList numberedFonts(int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << QStringLiteral("Font %1").arg(i, 5, 10, QLatin1Char('0'));
    return names;
}

namespace {

// The largest difference in one channel, not the sum, with alpha ignored: white against (255, 200,
// 250) is 55.
int channelDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

} // namespace

int inkedPixels(const QImage &image, int threshold)
{
    int n = 0;
    // Strictly darker than the threshold: at 128, a grey of 127 counts and 128 does not. On a dark
    // background it is the background that counts.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qGray(image.pixel(x, y)) < threshold ? 1 : 0;
    return n;
}

ImageDifference compareImages(const QImage &a, const QImage &b, QRgb background)
{
    ImageDifference d;
    if (a.size() != b.size()) {
        // Images of different sizes cannot be paired pixel by pixel, so they get the worst score
        // on both measures.
        d.meanPerChannel = 255;
        d.shareOfInkOff = 1;
        return d;
    }
    // 64 bits, since a pixel adds up to 765 and about 2.8 million of them would overflow an int.
    qint64 sum = 0;
    int off = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb pa = a.pixel(x, y), pb = b.pixel(x, y);
            sum += std::abs(qRed(pa) - qRed(pb)) + std::abs(qGreen(pa) - qGreen(pb)) +
                   std::abs(qBlue(pa) - qBlue(pb));
            // Ink in either image counts, so a stroke missing from one is seen. With 200 such
            // pixels, 10 of them more than 96 apart, the share is 0.05.
            if (channelDistance(pa, background) > 32 || channelDistance(pb, background) > 32) {
                ++d.ink;
                off += channelDistance(pa, pb) > 96 ? 1 : 0;
            }
        }
    }
    // Two null images have equal sizes and reach this point; the test avoids dividing by zero.
    d.meanPerChannel = a.isNull() ? 0 : double(sum) / (3.0 * a.width() * a.height());
    d.shareOfInkOff = d.ink ? double(off) / d.ink : 0;
    return d;
}

// Includes the tags of hidden rows, unlike shownCaptions().
QStringList tagCaptions(const windows::FrmGlyphora &window)
{
    QStringList captions;
    window.lblFontLabel->forEachRow([&](const platform::Label &tag) { captions << tag.caption(); });
    return captions;
}

// Uses the fonts installed on the machine, so what a test sees here varies with it, unlike with
// loadWindow().
std::unique_ptr<windows::FrmGlyphora> startProgram()
{
    platform::Screen::instance().setCatalogue(std::make_unique<windows::SystemFontCatalogue>());
    return platform::Form::create<windows::FrmGlyphora>();
}

void placeEveryLabel(const windows::FrmGlyphora &window)
{
    for (int place = 0; place < int(window.picHolder->labels().size()); ++place)
        window.picHolder->placed(place);
}

QStringList shownCaptions(const windows::FrmGlyphora &window)
{
    placeEveryLabel(window);
    QStringList shown;
    window.lblFontLabel->forEachRow([&](const platform::Label &tag) {
        if (tag.isVisible())
            shown << tag.caption();
    });
    return shown;
}

int viewportTop(const windows::FrmGlyphora &window)
{
    int top = window.picMainHolder->geometry().top() + 1;
    for (const char *strip : {"showOnlyBar", "findField"}) {
        const auto *widget = control<QWidget>(window, QLatin1String(strip));
        // bottom() is the last row of pixels inside the strip, hence the 1. A holder at 60 gives
        // 61, and a visible strip ending at 83 moves that to 84. The geometries are compared as
        // they stand, so these widgets must share a parent.
        if (widget->isVisible())
            top = std::max(top, widget->geometry().bottom() + 1);
    }
    return top;
}

int topInWindow(const windows::FrmGlyphora &window, const platform::Label &tag)
{
    const QWidget *surface = window.picHolder->surface();
    // From content to surface to window: a tag at 500 with the content's origin at -480 is at 20
    // on the surface, and at 80 if the surface starts at 60.
    return surface
        ->mapTo(&window, tag.pixelRect().translated(window.picHolder->contentOrigin()).topLeft())
        .y();
}

// The first visible tag in index order that starts at or below the top, so a row partly scrolled
// off is passed over. Empty when there is none.
QString rowAtTop(const windows::FrmGlyphora &window)
{
    placeEveryLabel(window);
    const int top = viewportTop(window);
    QString found;
    window.lblFontLabel->forEachRow([&](const platform::Label &tag) {
        // A pixel of rounding either way between twips and pixels.
        if (found.isEmpty() && tag.isVisible() && topInWindow(window, tag) >= top - 1)
            found = tag.caption();
    });
    return found;
}

namespace {

void checkCaption(QStringList &cut, const QString &name, const QString &text, const QFont &font,
                  int room)
{
    const int width = QFontMetrics(font).horizontalAdvance(text);
    if (width > room)
        cut << QStringLiteral("%1 \"%2\" (%3 > %4)").arg(name, text).arg(width).arg(room);
}

} // namespace

QStringList cutLabels(const platform::Form &form)
{
    QStringList cut;
    for (const platform::Label *label : form.labels()) {
        if (!label->isVisible())
            continue;
        // Widgets lie over the labels painted beneath them.
        int right = label->pixelRect().right() + 1;
        for (QWidget *child : form.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            // A child counts only if it starts to the right of the label's left edge: a label from
            // 10 to 109 with a button at 90 has 80 pixels. isHidden() is used because isVisible()
            // is false for every child until the form is shown.
            if (!child->isHidden() && child->geometry().intersects(label->pixelRect()) &&
                child->x() > label->pixelRect().left())
                right = std::min(right, child->x());
        }
        checkCaption(cut, label->name(), label->caption(), form.font(),
                     right - label->pixelRect().left());
    }
    return cut;
}

QStringList cutCaptions(const platform::Form &form)
{
    QStringList cut;
    for (QAbstractButton *button : form.findChildren<QAbstractButton *>()) {
        // Hidden buttons are skipped only in the form's own window; those in its child windows are
        // measured even while these are closed.
        if (!button->isVisibleTo(&form) && button->window() == &form)
            continue;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        // A check box's contents leave out the space its indicator takes.
        const auto contents = qobject_cast<QCheckBox *>(button) ? QStyle::SE_CheckBoxContents
                                                                : QStyle::SE_PushButtonContents;
        checkCaption(cut, button->objectName(), button->text(), button->font(),
                     button->style()->subElementRect(contents, &option, button).width());
    }
    return cut + cutLabels(form);
}

} // namespace test
