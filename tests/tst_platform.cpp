/*
 * Checks the platform layer's labels, list box, control array, screen pointer and label host
 * through their public calls. Table-driven tests pair a slot that fills in rows with one that runs
 * once per row, while the others build their own small scene. Widgets, hosts and labels are local
 * to a test, but the screen pointer and the failure hook outlive it, so the tests that change them
 * put them back before ending.
 */
#include "platform/busy_pointer.h"
#include "platform/color_value.h"
#include "platform/control_array.h"
#include "platform/label.h"
#include "platform/label_host.h"
#include "platform/list_box.h"
#include "platform/screen.h"

#include <QGuiApplication>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <optional>

using namespace platform;

// Qt Test finds the cases through the private slots, and a slot with the suffix _data supplies the
// rows for its namesake. A new case must therefore be a private slot, and the two names must keep
// matching.
class TstPlatform : public QObject {
    Q_OBJECT
private slots:
    void geometryStaysInTwips_data();
    void geometryStaysInTwips();
    void colourValues_data();
    void colourValues();
    void listBoxSortsIgnoringCase_data();
    void listBoxSortsIgnoringCase();
    void busyPointerHasOneLevel();
    void controlArrayLoadsCopiesOfTheTemplate();
    void controlArrayKeepsElementsInPlace();
    void failedOperationsThrow();
    void movedLabelsAreFound_data();
    void movedLabelsAreFound();
};

void TstPlatform::geometryStaysInTwips_data()
{
    QTest::addColumn<float>("left");
    QTest::addColumn<float>("width");
    QTest::addColumn<QRect>("pixels");
    // Fifteen twips make a pixel: 1745 / 15 = 116.33 gives 116, 6375 / 15 gives 425, and the fixed
    // height of 495 gives 33.
    QTest::newRow("sample label") << 1745.0f << 6375.0f << QRect(116, 0, 425, 33);
    QTest::newRow("viewport") << 0.0f << 8655.0f << QRect(0, 0, 577, 33);
    QTest::newRow("Font button") << 7800.0f << 735.0f << QRect(520, 0, 49, 33);
    // Pins the rounding: 24.75 / 15 = 1.65 must become 2, which truncation would miss, while the
    // width of 7.5 / 15 = 0.5 must become 0.
    QTest::newRow("a fraction of a pixel") << 24.75f << 7.5f << QRect(2, 0, 0, 33);
}

void TstPlatform::geometryStaysInTwips()
{
    QFETCH(float, left);
    QFETCH(float, width);
    QFETCH(QRect, pixels);
    Label label;
    label.setTwipGeometry({left, 0, width, 495});
    // The twips must come back as they were set, not rebuilt from pixels: 116 pixels would give
    // 1740 instead of 1745.
    QCOMPARE(label.leftTwips(), left);
    QCOMPARE(label.widthTwips(), width);
    QCOMPARE(label.pixelRect(), pixels);
}

void TstPlatform::colourValues_data()
{
    QPalette palette;
    palette.setColor(QPalette::Base, QColor(1, 2, 3));
    palette.setColor(QPalette::Text, QColor(4, 5, 6));
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<uint>("value");
    QTest::addColumn<QColor>("color");
    QTest::newRow("red is the low byte") << palette << 0x000000FFu << QColor(255, 0, 0);
    QTest::newRow("blue is the high byte") << palette << 0x00FF0000u << QColor(0, 0, 255);
    // With the top bit set, the value is an index into the palette rather than a colour: 5 picks
    // Base and 8 picks Text. The odd palette colours show that the lookup used the palette passed
    // in.
    QTest::newRow("window background") << palette << 0x80000005u << QColor(1, 2, 3);
    QTest::newRow("window text") << palette << 0x80000008u << QColor(4, 5, 6);
}

void TstPlatform::colourValues()
{
    QFETCH(QPalette, palette);
    QFETCH(uint, value);
    QFETCH(QColor, color);
    QCOMPARE(toQColor(value, palette), color);
    // A palette index can't be recovered from the colour it resolved to, so only plain values make
    // the round trip.
    if (!(value & 0x80000000u))
        QCOMPARE(fromQColor(color), value);
    Label label;
    label.setForeColor(value);
    QCOMPARE(label.foreColor(), value);
    QVERIFY_THROWS_EXCEPTION(PlatformError, label.setForeColor(0x01000000));
    QVERIFY_THROWS_EXCEPTION(PlatformError, label.setBackColor(0x800000FF));
    // The refused setter call must leave the earlier colour in place.
    QCOMPARE(label.foreColor(), value);
}

void TstPlatform::listBoxSortsIgnoringCase_data()
{
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<QStringList>("sorted");
    QTest::newRow("case ignored") << QStringList{"Zeta", "alpha", "Beta"} << QStringList{}
                                  << QStringList{"alpha", "Beta", "Zeta"};
    // Names equal but for case keep the order they were added in, so b, B, a, b becomes a, b, B,
    // b.
    QTest::newRow("equal names all kept, first come first")
        << QStringList{"b", "B", "a", "b"} << QStringList{} << QStringList{"a", "b", "B", "b"};
    QTest::newRow("added after a read") << QStringList{"m", "c"} << QStringList{"a", "z", "C"}
                                        << QStringList{"a", "c", "C", "m", "z"};
    QTest::newRow("empty and odd names")
        << QStringList{"x", "", "<b>"} << QStringList{} << QStringList{"", "<b>", "x"};
}

void TstPlatform::listBoxSortsIgnoringCase()
{
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(QStringList, sorted);
    // Locals are destroyed in reverse order, so the list goes before its surface, and the surface
    // before the window.
    QWidget window;
    LabelHost surface(&window);
    ListBox list(&surface);
    list.setSorted(true);
    for (const QString &name : first)
        list.addItem(name);
    // Reading the count between the two batches checks that later additions still land in sorted
    // order.
    QCOMPARE(list.listCount(), int(first.size()));
    for (const QString &name : second)
        list.addItem(name);
    QStringList actual;
    for (int i = 0; i < list.listCount(); ++i)
        actual << list.list(i);
    QCOMPARE(actual, sorted);
    QCOMPARE(list.listIndex(), -1);
    // The count is one past the last valid index, so it is the smallest index too large to select.
    QVERIFY_THROWS_EXCEPTION(PlatformError, list.setListIndex(list.listCount()));
}

void TstPlatform::busyPointerHasOneLevel()
{
    Screen &screen = Screen::instance();
    screen.setMousePointer(Screen::kBusyPointer);
    // Qt keeps override cursors on a stack. Setting the busy pointer twice must still push only
    // one, or the single reset below would leave a wait cursor showing.
    screen.setMousePointer(Screen::kBusyPointer);
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    screen.setMousePointer(Screen::kDefaultPointer);
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(screen.mousePointer(), Screen::kDefaultPointer);

    // The guard takes the pointer down however the work under it ends.
    bool busyInside = false;
    try {
        BusyPointer busy;
        // Noted while the guard is alive; the throw destroys it before the handler runs.
        busyInside = QGuiApplication::overrideCursor() &&
                     QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
        throw PlatformError("a setter refused its value");
    } catch (const PlatformError &) {
    }
    QVERIFY(busyInside);
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(screen.mousePointer(), Screen::kDefaultPointer);
}

void TstPlatform::controlArrayLoadsCopiesOfTheTemplate()
{
    QWidget window;
    LabelHost surface(&window);
    auto first = std::make_unique<Label>();
    first->setTwipGeometry({1920, 0, 6375, 495});
    first->setCaption(QStringLiteral("fontitem"));
    first->setOpaque(false);
    first->setFontName(QStringLiteral("DejaVu Serif"));
    first->setContainer(&surface);
    // The array takes ownership and the template becomes element 0. The moved-from pointer is null
    // from here on, so elements are reached through the array.
    ControlArray<Label> array(std::move(first));

    array.load(3);
    const Label &copy = array[3];
    QVERIFY(!copy.isVisible());
    QCOMPARE(copy.caption(), QStringLiteral("fontitem"));
    QCOMPARE(copy.twipGeometry().width, 6375.0f);
    QVERIFY(!copy.isOpaque());
    QCOMPARE(copy.fontName(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(copy.container(), &surface);
    // Loading index 3 doesn't fill the gap: only 0 and 3 exist, which is why index 2 throws below.
    QCOMPARE(array.count(), 2);
    QCOMPARE(surface.labels().size(), std::size_t(2));

    QVERIFY_THROWS_EXCEPTION(PlatformError, array.load(3));
    QVERIFY_THROWS_EXCEPTION(PlatformError, array.load(0));
    QVERIFY_THROWS_EXCEPTION(PlatformError, array[2]);
}

void TstPlatform::controlArrayKeepsElementsInPlace()
{
    QWidget window;
    LabelHost surface(&window);
    {
        auto first = std::make_unique<Label>();
        first->setContainer(&surface);
        ControlArray<Label> array(std::move(first));

        // Out of order and past several blocks: an element never moves once
        // loaded, and rows are still visited by index.
        QList<int> order;
        // Runs 1000, 997, down to 1, then 2, 5, up to 998: 667 indexes, with every multiple of 3
        // left out.
        for (int i = 1000; i >= 1; i -= 3)
            order << i;
        for (int i = 2; i <= 1000; i += 3)
            order << i;
        QHash<int, const Label *> addresses;
        for (int index : order) {
            array.load(index);
            array[index].setCaption(QString::number(index));
            addresses[index] = &array[index];
        }
        QCOMPARE(array.count(), 1 + int(order.size()));
        for (int index : order)
            QCOMPARE(&array[index], addresses[index]);

        QStringList visited;
        array.forEachRow([&](const Label &row) { visited << row.caption(); });
        // Element 0, the template, is not visited as a row, so the total is one less than the
        // array's count.
        QCOMPARE(visited.size(), order.size());
        QCOMPARE(visited.first(), QStringLiteral("1"));
        QCOMPARE(visited.last(), QStringLiteral("1000"));
        QVERIFY(
            std::is_sorted(visited.begin(), visited.end(), [](const QString &a, const QString &b) {
                // Compared as numbers, since as text "1000" would sort before "2".
                return a.toInt() < b.toInt();
            }));
        QVERIFY(!array.exists(3));
        QCOMPARE(array.firstRow(), &array[1]);
        QCOMPARE(surface.labels().size(), std::size_t(array.count()));
    }
    // The array has gone out of scope while the surface lives on, so its labels must have left the
    // surface as they were destroyed.
    QVERIFY(surface.labels().empty());
}

void TstPlatform::failedOperationsThrow()
{
    Label label;
    label.setCaption(QStringLiteral("before"));
    setFailureHook([](Operation operation) { return operation == Operation::Caption; });
    const bool failed =
        guarded(Operation::Caption, [&] { label.setCaption(QStringLiteral("after")); });
    const bool other = guarded(Operation::Visible, [&] { label.setVisible(false); });
    // The hook is cleared before any check, because a failing QVERIFY returns at once and would
    // leave it set for later tests.
    setFailureHook({});
    QVERIFY(!failed);
    QVERIFY(other);
    QCOMPARE(label.caption(), QStringLiteral("before"));
    QVERIFY(!label.isVisible());
    // What the platform itself refuses counts as a failed step too.
    QVERIFY_THROWS_EXCEPTION(PlatformError, label.setFontName(QStringLiteral("  ")));
    QVERIFY(!guarded(Operation::FontName, [&] { label.setFontName(QStringLiteral("  ")); }));
}

void TstPlatform::movedLabelsAreFound_data()
{
    QTest::addColumn<bool>("rearranging");
    QTest::addColumn<QList<int>>("moves"); // label, then its new row, in turn
    QTest::newRow("last to the top, alone") << false << QList<int>{9, -1};
    QTest::newRow("last to the top, rearranging") << true << QList<int>{9, -1};
    // Midway, a moved label shares its top with the next one; by the end the tops are in order
    // again.
    QTest::newRow("every one down a row, rearranging")
        << true << QList<int>{0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10};
    QTest::newRow("out of order, then back, rearranging") << true << QList<int>{3, 8, 3, 3};
    QTest::newRow("swapped, rearranging") << true << QList<int>{2, 6, 6, 2};
}

// Painting binary-searches the labels while their tops are in order, and looks at
// every one once they are not: it must find what a plain look finds, however
// they were moved.
void TstPlatform::movedLabelsAreFound()
{
    QFETCH(bool, rearranging);
    QFETCH(QList<int>, moves);
    QWidget surface;
    LabelHost host(&surface);
    // Declared after the host, so the labels are destroyed while their container still exists.
    std::vector<std::unique_ptr<Label>> labels;
    constexpr float kRow = 300;
    for (int i = 0; i < 10; ++i) {
        labels.push_back(std::make_unique<Label>());
        labels.back()->setContainer(&host);
        labels.back()->setTwipGeometry({0, float(i) * kRow, 1500, kRow});
    }
    {
        // Optional, so that a row can do without it; the enclosing block ends it before the host
        // is searched.
        std::optional<LabelHost::Rearrangement> rearrangement;
        if (rearranging)
            rearrangement.emplace(host);
        for (int i = 0; i + 1 < moves.size(); i += 2)
            labels[std::size_t(moves[i])]->setTopTwips(float(moves[i + 1]) * kRow);
    }
    for (int row = -1; row <= 10; ++row) {
        // A row is 300 twips, or 20 pixels, so a strip 5 pixels high starting 2 pixels down stays
        // within one row: row 1 spans 20 to 39 and the strip 22 to 26. Rows -1 and 10 cover the
        // furthest moves.
        const QRect area(0, twipsToPixels(float(row) * kRow) + 2, 50, 5);
        std::vector<const Label *> plainly;
        for (const auto &label : labels) {
            if (label->pixelRect().intersects(area))
                plainly.push_back(label.get());
        }
        std::vector<const Label *> found = host.labelsIn(area);
        // Sorting both by address leaves the order of results out of the comparison, but a
        // missing, extra or repeated label still fails.
        std::sort(found.begin(), found.end());
        std::sort(plainly.begin(), plainly.end());
        QVERIFY2(found == plainly, qPrintable(QStringLiteral("row %1").arg(row)));
    }
}

// Creates the application object that widgets and override cursors need. The moc output is
// included last because the Q_OBJECT class is defined in this source file and must be seen first.
QTEST_MAIN(TstPlatform)
#include "tst_platform.moc"
