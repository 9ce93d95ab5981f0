/*
 * Checks that the window laid out from right to left is the mirror image of the same window laid
 * out from left to right, and that clicks, tooltips and keys still reach the same rows. Most tests
 * set the application's layout direction, open a window through openWindow(), and measure it with
 * namedWidgets() and labelsOf() or grab it as an image. The direction belongs to the whole
 * application, so it is set before the window is opened, and cleanup() puts it back after each
 * run. The tag's marks are tested without a window, by painting them into an image.
 */
#include "cannot_run_here.h"
#include "platform/label.h"
#include "platform/picture_box.h"
#include "platform/text_box.h"
#include "platform/v_scroll_bar.h"
#include "rows/current_row.h"
#include "rows/font_rows.h"
#include "rows/scroller.h"
#include "rows/tag_painter.h"
#include "test_support.h"

#include <QPainter>
#include <QProcess>
#include <QStyle>
#include <QTemporaryDir>
#include <QToolTip>
#include <QTranslator>
#include <QtTest>

using namespace platform;

namespace {

// Enough rows to scroll by pages, and a few more.
const QStringList kFonts = test::numberedFonts(40);

// Held by value, so that a measurement outlives its window: the mirror test destroys the first
// window before it opens the second and compares the two. Both rectangles are in the parent's
// coordinates, so a widget is mirrored within its own parent and not within the window.
struct Placed {
    QRect rect;
    QRect parent;
    // Placed by a layout of Qt's, which keeps each margin on the side it was set
    // for: the strips' margins differ by up to 3 pixels.
    bool laidOut;
};

// Every named widget of the window, where it is within its parent.
std::map<QString, Placed> namedWidgets(const QWidget &window)
{
    std::map<QString, Placed> placed;
    // The search goes down through the whole tree, so widgets inside panels are measured too. The
    // map is keyed by name: if two widgets shared one, the later would replace the earlier.
    for (const QWidget *widget : window.findChildren<QWidget *>()) {
        // Windows are left out because their geometry is on the screen and they may have no parent
        // to measure against; names beginning with qt_ are the ones Qt gives to its own inner
        // widgets.
        if (!widget->objectName().isEmpty() && !widget->isWindow() && widget->isVisible() &&
            !widget->objectName().startsWith(QLatin1String("qt_")))
            placed[widget->objectName()] = {widget->geometry(), widget->parentWidget()->rect(),
                                            widget->parentWidget()->layout() != nullptr};
    }
    return placed;
}

// Where a label is in the window.
QRect inWindow(const windows::FrmGlyphora &window, const Label &label)
{
    // Two steps: the label's rectangle is moved by its host's content origin onto the host's
    // surface, then the surface's point is mapped to the window. mapTo() needs the window to be an
    // ancestor of the surface. Only the corner is mapped, as the size is the same in both.
    const LabelHost *host = label.container();
    const QRect rect = label.pixelRect().translated(host->contentOrigin());
    return QRect(host->surface()->mapTo(&window, rect.topLeft()), rect.size());
}

// The labels of the window by what they are: the sample's caption and each row.
std::map<QString, QRect> labelsOf(const windows::FrmGlyphora &window)
{
    std::map<QString, QRect> labels{{QStringLiteral("lblSTD"), inWindow(window, *window.lblSTD)}};
    // Rows count from 1 and the loop ends at the first number with no tag, so a gap would hide the
    // rows after it. With n rows the map holds 2n + 1 entries.
    for (int r = 1; window.lblFontLabel->exists(r); ++r) {
        labels[QStringLiteral("tag %1").arg(r)] = inWindow(window, (*window.lblFontLabel)[r]);
        labels[QStringLiteral("sample %1").arg(r)] = inWindow(window, (*window.lblFontItem)[r]);
    }
    return labels;
}

// Keeps the size and the vertical place, and swaps the distances to the left and right edges.
// Within x 10 to 169, a rectangle at 12 and 8 wide is 2 pixels from the left edge; its mirror
// starts at 160 and ends at 167, 2 pixels from the right. Mirroring twice gives the first
// rectangle again.
QRect mirrored(const QRect &rect, const QRect &within)
{
    return QStyle::visualRect(Qt::RightToLeft, within, rect);
}

// The window as it starts, with the strips a table row names opened by their keys.
std::unique_ptr<windows::FrmGlyphora> openWindow(const QString &keys)
{
    auto window = test::loadWindow(kFonts);
    // The key sequences below need an active window to act on. Where the window is not activated
    // in time the result is null, which callers must check before they use it.
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        return nullptr;
    // "Ctrl+L Ctrl+F" is sent as two sequences in that order; an empty string gives no pieces, so
    // the window stays as it starts.
    for (const QString &key : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        QTest::keySequence(window->txtPreviewtext, QKeySequence(key));
    // Lets pending layout and resize events run, so that callers measure the window in its settled
    // state.
    QCoreApplication::processEvents();
    return window;
}

const Label &tagOf(const windows::FrmGlyphora &window, int r)
{
    return (*window.lblFontLabel)[r];
}

// In the coordinates of picHolder, which is what an event sent to that panel must carry;
// inWindow() gives window coordinates and would miss the row.
QPoint centreOnPanel(const windows::FrmGlyphora &window, const Label &label)
{
    return label.pixelRect().center() + window.picHolder->contentOrigin();
}

// A translation that says only which way its language reads, as Qt's own
// Arabic and Hebrew ones do.
std::unique_ptr<QTranslator> rightToLeftTranslation(const QTemporaryDir &folder)
{
    // The translation is written as source text, compiled by lrelease and loaded from the result;
    // null comes back if any of these steps fails. Qt looks up QT_LAYOUT_DIRECTION in the
    // QGuiApplication context to learn a language's direction, so this one message is enough.
    const QString ts = folder.filePath(QStringLiteral("reads_rtl.ts"));
    QFile file(ts);
    if (!file.open(QIODevice::WriteOnly))
        return nullptr;
    file.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
               "<TS version=\"2.1\" language=\"ar\"><context><name>QGuiApplication</name>"
               "<message><source>QT_LAYOUT_DIRECTION</source><translation>RTL</translation>"
               "</message></context></TS>\n");
    // Closed before lrelease starts, so that the whole text has been written out when the other
    // process reads it.
    file.close();
    const QString qm = folder.filePath(QStringLiteral("reads_rtl.qm"));
    QProcess lrelease;
    lrelease.start(QStringLiteral(GLYPHORA_LRELEASE), {ts, QStringLiteral("-qm"), qm});
    // Waits up to 30 seconds. A tool that never started fails the wait, and one that ran but
    // refused the input is caught by its exit code.
    if (!lrelease.waitForFinished(30000) || lrelease.exitCode() != 0)
        return nullptr;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(qm))
        return nullptr;
    return translator;
}

// The columns a tag's marks ink, painted with no name in the given direction.
QRect inkOfMarks(bool star, Qt::LayoutDirection direction, const QRect &tag)
{
    // The two callbacks always give opposite answers, so one mark is asked for at a time: the star
    // when star is true, the folded corner when it is false.
    rows::TagPainter painter;
    painter.inCollection = [star](const QString &) { return star; };
    painter.isNotInstalled = [star](const QString &) { return !star; };
    // The tag's offset is repeated on the far sides: a tag at 10,4 of 160 by 20 gets an image of
    // 180 by 28. Ink that strays outside the tag is therefore still seen and spoils the
    // comparison.
    QImage image(tag.size() + QSize(2 * tag.x(), 2 * tag.y()), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter on(&image);
    on.setLayoutDirection(direction);
    // Empty names leave no text to paint, so any pixel that is not black belongs to a mark.
    const QString none;
    const QFont font;
    painter.paint(on, tag, {none, none, none, font, Qt::white, Qt::AlignCenter});
    on.end();
    // Grows from an empty rectangle by one pixel at a time to the bounds of all the ink, and stays
    // empty if nothing was painted.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != QColor(Qt::black).rgb())
                ink |= QRect(x, y, 1, 1);
    return ink;
}

} // namespace

// Each test takes its table from the slot of the same name ending in _data, and runs once for each
// row of it.
class TestRightToLeft : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each of its table rows, failed ones
    // included, so a direction set in one run cannot reach the next.
    void cleanup() { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }

    void theTagsMarksAreMirrored_data()
    {
        QTest::addColumn<bool>("star");
        QTest::newRow("star") << true;
        QTest::newRow("folded corner") << false;
    }

    // The star and the folded corner take the mirror of their places within the tag.
    void theTagsMarksAreMirrored()
    {
        QFETCH(bool, star);
        const QRect tag(10, 4, 160, 20);
        const QRect ltr = inkOfMarks(star, Qt::LeftToRight, tag);
        const QRect rtl = inkOfMarks(star, Qt::RightToLeft, tag);
        // The ink must exist and lie on the expected side, the star in the left half and the fold
        // in the right. A mark centred on the tag would be its own mirror and would pass the last
        // comparison whatever the direction did.
        QVERIFY(!ltr.isEmpty());
        QCOMPARE(ltr.center().x() < tag.center().x(), star);
        QCOMPARE(rtl, mirrored(ltr, tag));
    }

    void theWindowIsTheMirrorOfTheLeftToRightOne_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::newRow("as it starts") << QString();
        QTest::newRow("find open") << QStringLiteral("Ctrl+F");
        QTest::newRow("Show only open") << QStringLiteral("Ctrl+L");
        QTest::newRow("both strips open") << QStringLiteral("Ctrl+L Ctrl+F");
    }

    void theWindowIsTheMirrorOfTheLeftToRightOne()
    {
        QFETCH(QString, keys);
        // One window at a time: a change of direction reaches every window.
        auto window = openWindow(keys);
        QVERIFY(window);
        const std::map<QString, Placed> before = namedWidgets(*window);
        const std::map<QString, QRect> labels = labelsOf(*window);
        const QRect whole = window->rect();
        window.reset();
        // As -reverse sets it, before any window exists.
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        window = openWindow(keys);
        QVERIFY(window);
        QCOMPARE(window->layoutDirection(), Qt::RightToLeft);
        // The labels are mirrored within the first window's rectangle further down, which only
        // makes sense if the second window has the same size.
        QCOMPARE(window->rect(), whole);
        const std::map<QString, Placed> after = namedWidgets(*window);
        // Equal counts, together with each earlier name being found again below, mean that both
        // windows show the same set of named widgets.
        QCOMPARE(after.size(), before.size());
        // Guards against a search that found nothing, for which the loop would pass without
        // comparing anything.
        QVERIFY(before.count(QStringLiteral("picMainHolder")));
        for (const auto &[name, place] : before) {
            QVERIFY2(after.count(name), qPrintable(name));
            QCOMPARE(after.at(name).parent, place.parent);
            const QRect mirror = mirrored(place.rect, place.parent);
            const QRect &seen = after.at(name).rect;
            // The slack is for the horizontal place alone; size and vertical place must match
            // exactly. In a parent 300 wide, a widget at x 10 and 50 wide mirrors to 240: one
            // placed by a layout may be at 237 to 243, any other must be at 240.
            const int off = place.laidOut ? 3 : 0;
            if (seen.size() != mirror.size() || std::abs(seen.x() - mirror.x()) > off ||
                seen.y() != mirror.y())
                QFAIL(qPrintable(QStringLiteral("%1 at %2,%3 %4x%5, not mirrored from %6,%7")
                                     .arg(name)
                                     .arg(after.at(name).rect.x())
                                     .arg(after.at(name).rect.y())
                                     .arg(after.at(name).rect.width())
                                     .arg(after.at(name).rect.height())
                                     .arg(place.rect.x())
                                     .arg(place.rect.y())));
        }
        // Labels get no slack, and they are mirrored within the whole window because labelsOf()
        // gives window coordinates.
        const std::map<QString, QRect> mirroredLabels = labelsOf(*window);
        QCOMPARE(mirroredLabels.size(), labels.size());
        for (const auto &[name, rect] : labels)
            QVERIFY2(mirroredLabels.at(name) == mirrored(rect, whole), qPrintable(name));
    }

    // The controls keep to the edge the window reads from as it is made wider.
    void theControlsKeepToTheirEdgeAsTheWindowGrows_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("left to right") << Qt::LeftToRight;
        QTest::newRow("right to left") << Qt::RightToLeft;
    }

    void theControlsKeepToTheirEdgeAsTheWindowGrows()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QGuiApplication::setLayoutDirection(direction);
        const auto window = openWindow(QString());
        QVERIFY(window);
        const std::map<QString, Placed> before = namedWidgets(*window);
        const std::map<QString, QRect> labels = labelsOf(*window);
        constexpr int kWider = 40;
        window->resize(window->width() + kWider, window->height());
        QCoreApplication::processEvents();
        // Coordinates count from the left edge, so a control that keeps its distance to the right
        // edge moves by all of the added width, while one that keeps to the left does not move.
        const int shift = direction == Qt::RightToLeft ? kWider : 0;
        for (const auto &[name, place] : namedWidgets(*window)) {
            // Picks the widgets whose parent was as large as the window before it grew; those
            // inside smaller panels are not compared. Translating the old rectangle also demands
            // an unchanged size.
            if (before.at(name).parent == window->rect().adjusted(0, 0, -kWider, 0))
                QCOMPARE(place.rect, before.at(name).rect.translated(shift, 0));
        }
        QCOMPARE(labelsOf(*window).at(QStringLiteral("lblSTD")),
                 labels.at(QStringLiteral("lblSTD")).translated(shift, 0));
        QCOMPARE(labelsOf(*window).at(QStringLiteral("tag 1")),
                 labels.at(QStringLiteral("tag 1")).translated(shift, 0));
    }

    // The tags at the right edge of the rows and the bar at the left of the panel,
    // as Qt's own scroll areas put it.
    void theTagsAreAtTheRightAndTheBarAtTheLeft()
    {
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        const auto window = openWindow(QString());
        QVERIFY(window);
        // Compared below with rectangles mapped to the window. QRect::right() is the last column
        // inside a rectangle, so a strict comparison means that the two share no column.
        const QRect viewport = window->fontRows().scroller().viewportRect();
        const QRect bar(window->VScroll->mapTo(window.get(), QPoint()), window->VScroll->size());
        QVERIFY2(bar.right() < viewport.left(), "the bar is not left of the rows");
        QVERIFY(bar.left() <= window->picMainHolder->geometry().left());
        for (int r = 1; r <= 5; ++r) {
            const QRect tag = inWindow(*window, tagOf(*window, r));
            const QRect sample = inWindow(*window, (*window->lblFontItem)[r]);
            // Inside the rows' own border.
            QVERIFY(tag.right() >= viewport.right() - 1);
            QVERIFY2(sample.right() < tag.left(), qPrintable(QString::number(r)));
        }
    }

    void theSamplesStartAtTheirTags_data()
    {
        QTest::addColumn<bool>("fromRight");
        QTest::newRow("left to right") << false;
        QTest::newRow("right to left") << true;
    }

    // A sample starts beside its tag, whichever side the tag is on.
    void theSamplesStartAtTheirTags()
    {
        QFETCH(bool, fromRight);
        QGuiApplication::setLayoutDirection(fromRight ? Qt::RightToLeft : Qt::LeftToRight);
        const auto window = openWindow(QString());
        QVERIFY(window);
        // A grabbed image is in device pixels while the label rectangles are in logical ones. With
        // a ratio of 2, logical x 100 is read at pixel 200.
        const QImage shot = window->grab().toImage();
        const qreal ratio = shot.devicePixelRatio();
        for (int r = 1; r <= 5; ++r) {
            const QRect sample = inWindow(*window, (*window->lblFontItem)[r]);
            int nearest = -1;
            // Goes through the sample column by column and takes a column as inked at its first
            // dark pixel; the break ends that column only. From the left the smallest such x is
            // kept, from the right the largest. With ink from 250 to 296 in a sample ending at
            // 299, the gap from the right is 3.
            for (int x = sample.left(); x <= sample.right(); ++x) {
                for (int y = sample.top(); y <= sample.bottom(); ++y) {
                    if (qGray(shot.pixel(int(x * ratio), int(y * ratio))) < 128) {
                        if (nearest < 0 || (fromRight ? x > nearest : x < nearest))
                            nearest = x;
                        break;
                    }
                }
            }
            // Checked before the gap is worked out, since -1 stands for no ink and would give a
            // meaningless distance.
            QVERIFY2(nearest >= 0, qPrintable(QStringLiteral("row %1 drew nothing").arg(r)));
            const int gap = fromRight ? sample.right() - nearest : nearest - sample.left();
            QVERIFY2(gap <= 6,
                     qPrintable(QStringLiteral("row %1: %2 px from its tag").arg(r).arg(gap)));
        }
    }

    void aRowAnswersOnItsTagAndSample_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("onTag");
        QTest::newRow("first tag") << 1 << true;
        QTest::newRow("third tag") << 3 << true;
        QTest::newRow("third sample") << 3 << false;
    }

    void aRowAnswersOnItsTagAndSample()
    {
        QFETCH(int, row);
        QFETCH(bool, onTag);
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        const auto window = openWindow(QString());
        QVERIFY(window);
        // Tag and sample of a row must lead to the same font, so the label aimed at is the only
        // thing that differs between the table's rows.
        const Label &label = onTag ? tagOf(*window, row) : (*window->lblFontItem)[row];
        const QPoint at = centreOnPanel(*window, label);
        QTest::mouseClick(window->picHolder, Qt::LeftButton, {}, at);
        // Rows count from 1 and the list of fonts from 0, so row 3 is kFonts[2].
        QCOMPARE(window->fontRows().current().font(), kFonts[row - 1]);
        // Sent straight to the panel instead of waiting for the pointer to rest. It carries the
        // point twice, in the panel's coordinates and in the screen's, and both must name the same
        // place.
        QHelpEvent hint(QEvent::ToolTip, at, window->picHolder->mapToGlobal(at));
        QCoreApplication::sendEvent(window->picHolder, &hint);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), kFonts[row - 1]);
        // The tooltip belongs to the whole application and not to this window, so it is told to go
        // before the next table row asks for its own.
        QToolTip::hideText();
    }

    // The keys move the current row as they do left to right, and keep it in view.
    void theKeysMoveTheCurrentRow_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::newRow("Down") << QStringLiteral("Down Down");
        QTest::newRow("Page Down") << QStringLiteral("PgDown");
        QTest::newRow("End") << QStringLiteral("End");
        QTest::newRow("End, Home") << QStringLiteral("End Home");
        QTest::newRow("End, Page Up") << QStringLiteral("End PgUp");
    }

    void theKeysMoveTheCurrentRow()
    {
        QFETCH(QString, keys);
        QStringList reached;
        QStringList tops;
        // Both directions run within one table row, so index 0 of the two lists is left to right
        // and index 1 right to left. Each window is destroyed at the end of its pass, before the
        // direction changes.
        for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            QGuiApplication::setLayoutDirection(direction);
            const auto window = openWindow(QString());
            QVERIFY(window);
            // Gives both passes the same starting point, with the first row clicked before any key
            // is sent.
            QTest::mouseClick(window->picHolder, Qt::LeftButton, {},
                              centreOnPanel(*window, tagOf(*window, 1)));
            for (const QString &key : keys.split(QLatin1Char(' ')))
                QTest::keySequence(window->picHolder, QKeySequence(key));
            reached << window->fontRows().current().font();
            tops << test::rowAtTop(*window);
            const Label *focus = window->picHolder->focusLabel();
            QVERIFY(focus);
            // The row's label must lie wholly between the top of the rows and the bottom of the
            // panel; a row that became current while out of view fails here.
            const QRect shown = inWindow(*window, *focus);
            QVERIFY2(shown.top() >= test::viewportTop(*window) &&
                         shown.bottom() <= window->picMainHolder->geometry().bottom(),
                     qPrintable(reached.last()));
        }
        // If the keys did nothing, both directions would agree on the first row and the
        // comparisons below would pass. Only a sequence ending in Home may finish there.
        QVERIFY(reached[0] != kFonts[0] || keys.endsWith(QLatin1String("Home")));
        QCOMPARE(reached[1], reached[0]);
        QCOMPARE(tops[1], tops[0]);
    }

    // -reverse and a translation into a language written from the right lay the
    // window out alike, whether the translation comes before the window or after.
    void reverseLooksAsARightToLeftTranslation_data()
    {
        QTest::addColumn<bool>("whileShown");
        QTest::newRow("translation loaded first") << false;
        QTest::newRow("translation loaded while the window shows") << true;
    }

    void reverseLooksAsARightToLeftTranslation()
    {
        QFETCH(bool, whileShown);
        // Declared before the translation and so destroyed after it: the compiled file stays in
        // place for as long as the translator exists.
        const QTemporaryDir folder;
        std::unique_ptr<QTranslator> translation = rightToLeftTranslation(folder);
        if (!translation)
            GLYPHORA_CANNOT_RUN_HERE("lrelease could not make a translation here");
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        auto reversed = openWindow(QString());
        QVERIFY(reversed);
        const QImage reverse = reversed->grab().toImage();
        // Only the image is kept. The window goes before the direction changes, so the change
        // cannot touch it.
        reversed.reset();

        // Leaves the direction to the installed translations; one set explicitly would win over
        // them. With no translation yet it must come out left to right, or the rest would prove
        // nothing.
        QGuiApplication::setLayoutDirection(Qt::LayoutDirectionAuto);
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        if (!whileShown)
            QCoreApplication::installTranslator(translation.get());
        const auto translated = openWindow(QString());
        QVERIFY(translated);
        if (whileShown) {
            // Shows that the window really starts out different, so that the match at the end is
            // the work of the translation loaded here.
            QVERIFY(translated->grab().toImage() != reverse);
            QCoreApplication::installTranslator(translation.get());
        }
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        // The application has already taken the new direction at this point; the shown window
        // still needs its events processed to lay itself out again before it is grabbed.
        QCoreApplication::processEvents();
        const QImage image = translated->grab().toImage();
        // Taken out before the comparison, because QFAIL returns from the function at once.
        QCoreApplication::removeTranslator(translation.get());
        if (image != reverse) {
            reverse.save(QDir::temp().filePath(QStringLiteral("rtl_reverse.png")));
            image.save(QDir::temp().filePath(QStringLiteral("rtl_translated.png")));
            QFAIL("the translated window differs from the reversed one; both saved in the "
                  "temporary folder");
        }
    }
};

// The .moc file has to be included after the class, since a class with Q_OBJECT is defined in this
// .cpp and not in a header.
QTEST_MAIN(TestRightToLeft)
#include "tst_right_to_left.moc"
