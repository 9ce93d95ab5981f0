/*
 * Checks what the panel really paints, by two means: counting pixels in a grabbed image, and
 * reading the panel's running count of painted labels before and after an action. The window has
 * to be exposed first, since an unexposed window gets no paint events to count. Label rectangles
 * are relative to the panel's content, so they are moved by contentOrigin() before they are used
 * on the panel itself.
 */
#include "platform/picture_box.h"
#include "test_support.h"

#include <QtTest>

using namespace platform;

class TstRowPainting : public QObject {
    Q_OBJECT
private slots:
    void tagIsWhiteOnBlack();
    void onlyExposedRowsArePainted();
    void aChangeRepaintsOnlyItsOwnLabel();
};

namespace {

// QRect's bottom() and right() are the last pixels inside the rectangle, hence the inclusive
// loops.
template <class Test> int countPixels(const QImage &image, const QRect &rect, Test &&test)
{
    int n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            n += test(image.pixel(x, y)) ? 1 : 0;
    return n;
}

// Only exact black counts, so the grey edges of smoothed letters are left out here.
bool isBlack(QRgb pixel)
{
    return pixel == qRgb(0, 0, 0);
}

bool isLight(QRgb pixel)
{
    return qGray(pixel) > 200;
}

bool isDark(QRgb pixel)
{
    return qGray(pixel) < 60;
}

} // namespace

void TstRowPainting::tagIsWhiteOnBlack()
{
    auto window = test::loadWindow({QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif")});
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // RGB32 pixels read back with full alpha, as the values made by qRgb have, so the colours can
    // be compared directly.
    const QImage image = window->picHolder->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect tag =
        (*window->lblFontLabel)[2].pixelRect().translated(window->picHolder->contentOrigin());
    const int black = countPixels(image, tag, isBlack);
    const int white = countPixels(image, tag, isLight);
    // Over half of the tag must be plain black, which leaves room for the letters; the next check
    // makes sure that there are some.
    QVERIFY2(black > tag.width() * tag.height() / 2, "the tag is black");
    QVERIFY2(white > 20, "the name is written in white");
    // Beside it, the sample draws dark text on the panel's light background.
    const QRect sample =
        (*window->lblFontItem)[2].pixelRect().translated(window->picHolder->contentOrigin());
    const QRgb base = window->picHolder->palette().color(QPalette::Base).rgb();
    QVERIFY(countPixels(image, sample, [base](QRgb p) { return p == base; }) >
            sample.width() * sample.height() / 2);
    QVERIFY(countPixels(image, sample, isDark) > 20);
}

void TstRowPainting::onlyExposedRowsArePainted()
{
    auto window = test::loadWindow(test::numberedFonts(200));
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    PictureBox *panel = window->picHolder;
    // 351 pixels of panel are on screen: rows 1 to 11, 33 pixels each.
    int before = panel->paintedLabelCount();
    panel->repaint();
    // 351 / 33 is a little over 10.6, so the eleventh row is partly visible and counts too. Eleven
    // rows with a tag and a sample each make 22 labels.
    QCOMPARE(panel->paintedLabelCount() - before, 22);

    before = panel->paintedLabelCount();
    // The exposed area is exactly one sample, so neither its tag nor the rows above and below may
    // be painted.
    panel->repaint((*window->lblFontItem)[3].pixelRect().translated(panel->contentOrigin()));
    QCOMPARE(panel->paintedLabelCount() - before, 1);
}

void TstRowPainting::aChangeRepaintsOnlyItsOwnLabel()
{
    auto window = test::loadWindow(test::numberedFonts(200));
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    PictureBox *panel = window->picHolder;
    // Lets paint events left over from showing the window finish, so that they do not add to the
    // counts below.
    QTest::qWait(50);

    // Row 40 starts 39 × 33 = 1287 pixels down and row 150 further still, both well below the
    // visible 351, so changing them must cost no painting.
    int before = panel->paintedLabelCount();
    (*window->lblFontItem)[150].setCaption(QStringLiteral("out of view"));
    (*window->lblFontLabel)[40].setVisible(false);
    QTest::qWait(50);
    QCOMPARE(panel->paintedLabelCount() - before, 0);

    before = panel->paintedLabelCount();
    (*window->lblFontItem)[2].setCaption(QStringLiteral("in view"));
    // Updates are delivered by the event loop, so the count can only be read after events have
    // run.
    QTest::qWait(50);
    QCOMPARE(panel->paintedLabelCount() - before, 1);
}

QTEST_MAIN(TstRowPainting)
#include "tst_row_painting.moc"
