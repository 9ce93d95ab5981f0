/*
 * Takes one main window through a session over twenty thousand rows: building, style boxes, a
 * retyped sample, both colours, scrolling to the end and closing. The single test carries its
 * window from step to step, so each check starts from the state the last one left. Colours come
 * from a chooser the test installs, and results are counted over the sample labels. Between steps
 * it also checks that the mouse pointer has gone back to its default.
 */
#include "platform/check_box.h"
#include "platform/color_dialog.h"
#include "platform/command_button.h"
#include "platform/picture_box.h"
#include "platform/screen.h"
#include "platform/text_box.h"
#include "platform/v_scroll_bar.h"
#include "test_support.h"
#include "windows/installed_fonts.h"

#include <QtTest>

using namespace platform;

// A type library's worth of rows: the installed families, repeated.
class TstLargeCatalogue : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after the test function even when a check fails, so a chooser set halfway
    // does not outlive it.
    void cleanup() { ColorDialog::setChooser({}); }
    void everyHandlerCopesWithTwentyThousandRows();
};

namespace {

constexpr int kRows = 20000;

QStringList installedFamiliesRepeated()
{
    const QStringList installed = windows::SystemFontCatalogue().families();
    QStringList names;
    // Wraps round the installed families: with 300 of them, name 300 repeats name 0. An empty list
    // stops the loop before the modulo could divide by zero, and the size check in the test then
    // fails.
    for (int i = 0; !installed.isEmpty() && names.size() < kRows; ++i)
        names << installed.at(i % installed.size());
    return names;
}

// Counts the sample labels for which `test` holds.
template <class Test> int samplesWhere(const windows::FrmGlyphora &window, Test &&test)
{
    int n = 0;
    window.lblFontItem->forEachRow([&](const Label &sample) { n += test(sample) ? 1 : 0; });
    return n;
}

bool pointerIsBack()
{
    return Screen::instance().mousePointer() == Screen::kDefaultPointer &&
           !QGuiApplication::overrideCursor();
}

} // namespace

void TstLargeCatalogue::everyHandlerCopesWithTwentyThousandRows()
{
    const QStringList names = installedFamiliesRepeated();
    QCOMPARE(names.size(), kRows);
    auto window = test::loadWindow(names);
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QCOMPARE(test::tagCaptions(*window).size(), kRows);
    QCOMPARE(window->picHolder->heightTwips(), 495.0f * kRows);
    // Rows count from 1, so the last top is 495 * 19999 = 9899505, a whole number a float still
    // holds exactly.
    QCOMPARE((*window->lblFontItem)[kRows].topTwips(), 495.0f * (kRows - 1));
    QVERIFY(pointerIsBack());

    for (CheckBox *box : {window->chkBold, window->chkItalic, window->chkUnderline})
        QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(samplesWhere(*window,
                          [](const Label &s) {
                              return s.fontBold() && s.fontItalic() && s.fontUnderline();
                          }),
             kRows);
    QTest::mouseClick(window->chkItalic, Qt::LeftButton);
    QCOMPARE(samplesWhere(*window, [](const Label &s) { return s.fontItalic(); }), 0);
    QVERIFY(pointerIsBack());

    window->txtPreviewtext->setFocus();
    QTest::keyClick(window->txtPreviewtext, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(window->txtPreviewtext, QStringLiteral("Hamburgefonts"));
    QCOMPARE(samplesWhere(*window, [](const Label &s) { return s.caption() == "Hamburgefonts"; }),
             kRows);

    ColorDialog::setChooser(
        [](const QColor &, QWidget *) { return std::optional<QColor>(QColor(200, 0, 0)); });
    QTest::mouseClick(window->cmdFontColor, Qt::LeftButton);
    // Blue is the high byte and red the low one: red 200 is 0xC8, giving 0x0000C8, and blue 120
    // below gives 0x780000.
    QCOMPARE(
        samplesWhere(*window, [](const Label &s) { return s.foreColor() == ColorValue(0x0000C8); }),
        kRows);
    QVERIFY(pointerIsBack());
    ColorDialog::setChooser(
        [](const QColor &, QWidget *) { return std::optional<QColor>(QColor(0, 0, 120)); });
    QTest::mouseClick(window->cmdBackround, Qt::LeftButton);
    QCOMPARE(window->picHolder->backColor(), ColorValue(0x780000));

    VScrollBar *bar = window->VScroll;
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_End);
    QCOMPARE(bar->value(), bar->maximum());
    // The last row sits whole at the foot of the viewport.
    const PictureBox *panel = window->picHolder;
    // Adding the panel's content origin and position moves the label's rectangle into the
    // coordinates of the clip area it is compared with.
    const QRect lastRow =
        (*window->lblFontItem)[kRows].pixelRect().translated(panel->contentOrigin() + panel->pos());
    QCOMPARE(lastRow.bottom(), window->picMainHolder->clipArea()->bottom());
    QTest::keyClick(bar, Qt::Key_Up);
    QVERIFY(window->picHolder->topTwips() < 0);
    window->repaint();

    QVERIFY(window->close());
    // Closing alone leaves the object alive; it has to be destroyed before the list of widgets can
    // be empty.
    window.reset();
    // The splash window and every control go with the main window.
    QVERIFY(QApplication::allWidgets().isEmpty());
    QVERIFY(pointerIsBack());
}

QTEST_MAIN(TstLargeCatalogue)
#include "tst_large_catalogue.moc"
