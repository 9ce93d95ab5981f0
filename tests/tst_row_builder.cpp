/*
 * Loads the window with a made-up list of font names and checks the rows that come out: their
 * order, their geometry, their fonts, and what is left when a platform operation fails.
 * test::loadWindow takes the reported names; the tests then read two label arrays, tags and
 * samples, which share a row index starting at 1. Failures are injected through a hook in the
 * platform layer, which has to be set before the window is loaded and cleared before the next test
 * loads another.
 */
#include "platform/picture_box.h"
#include "platform/screen.h"
#include "test_support.h"

#include <QtTest>
#include <map>
#include <optional>

using namespace platform;

// Data columns hold their values by meta type, so the optional is registered for addColumn and
// QFETCH. The macro has to stand at global scope.
Q_DECLARE_METATYPE(std::optional<platform::Operation>)

class TstRowBuilder : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after each data row. The hook set in failedStepsCostOnlyTheirRow refers to
    // that function's locals, so it must not stay in place for the next test.
    void cleanup() { setFailureHook({}); }
    void rowsInAlphabeticalOrder_data();
    void rowsInAlphabeticalOrder();
    void rowsStackOneUnderAnother();
    void samplesShowTheirOwnFace();
    void failedStepsCostOnlyTheirRow_data();
    void failedStepsCostOnlyTheirRow();
};

void TstRowBuilder::rowsInAlphabeticalOrder_data()
{
    QTest::addColumn<QStringList>("reported");
    QTest::addColumn<QStringList>("rows");
    // By character code the capitals would come first, giving Beta, Zeta, alpha; ignoring case
    // puts alpha in front.
    QTest::newRow("case ignored") << QStringList{"Zeta", "alpha", "Beta"}
                                  << QStringList{"alpha", "Beta", "Zeta"};
    QTest::newRow("equal names give two rows")
        << QStringList{"Serif X", "Mono", "Serif X"} << QStringList{"Mono", "Serif X", "Serif X"};
    // The collator ignores the mark, but the two are different fonts.
    QTest::newRow("a leading mark makes another name")
        << QStringList{QChar(0xfeff) + QStringLiteral("Twin"), QStringLiteral("Twin")}
        << QStringList{QChar(0xfeff) + QStringLiteral("Twin"), QStringLiteral("Twin")};
    QTest::newRow("zero fonts") << QStringList{} << QStringList{};
    QTest::newRow("markup is a name like any other")
        << QStringList{"<b>x</b>", "a&b"} << QStringList{"<b>x</b>", "a&b"};
}

void TstRowBuilder::rowsInAlphabeticalOrder()
{
    QFETCH(QStringList, reported);
    QFETCH(QStringList, rows);
    auto window = test::loadWindow(reported);
    QCOMPARE(test::tagCaptions(*window), rows);
    QStringList faces;
    // The captions come from the tags and the faces from the samples. Comparing both with the same
    // list shows that the two labels of a row belong to the same font.
    window->lblFontItem->forEachRow([&](const Label &sample) { faces << sample.fontName(); });
    QCOMPARE(faces, rows);
    // Each row adds 495 twips: three names give 1485, and zero fonts give 0.
    QCOMPARE(window->picHolder->heightTwips(), 495.0f * float(rows.size()));
    QCOMPARE(Screen::instance().mousePointer(), Screen::kDefaultPointer);
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TstRowBuilder::rowsStackOneUnderAnother()
{
    auto window = test::loadWindow(test::numberedFonts(20));
    QCOMPARE(window->picHolder->heightTwips(), 9900.0f);
    // Rows take the indices 1 to 20, so a count of 21 includes one element that is not a row.
    QCOMPARE(window->lblFontItem->count(), 21);
    QCOMPARE(window->lblFontLabel->count(), 21);
    QVERIFY(!window->lblFontItem->exists(21));
    // Row 20 has 19 rows above it, and 19 times 495 is 9405.
    QCOMPARE((*window->lblFontLabel)[20].topTwips(), 9405.0f);
    QCOMPARE((*window->lblFontItem)[20].topTwips(), 9405.0f);
    for (int r = 1; r <= 20; ++r) {
        const Label &tag = (*window->lblFontLabel)[r];
        const Label &sample = (*window->lblFontItem)[r];
        // A tag spans 0 to 1695 twips and its sample begins at 1745, which leaves a gap of 50.
        QCOMPARE(sample.leftTwips(), 1745.0f);
        QCOMPARE(tag.leftTwips(), 0.0f);
        QCOMPARE(tag.topTwips(), 495.0f * float(r - 1));
        QVERIFY(tag.isVisible() && sample.isVisible());
        QCOMPARE(tag.twipGeometry().width, 1695.0f);
        QCOMPARE(tag.backColor(), kBlack);
        QCOMPARE(tag.foreColor(), kWhite);
        QCOMPARE(tag.alignment(), Qt::AlignHCenter);
        QVERIFY(!tag.hasOwnFont());
        QVERIFY(!sample.isOpaque());
    }
}

void TstRowBuilder::samplesShowTheirOwnFace()
{
    auto window = test::loadWindow({QStringLiteral("DejaVu Serif"), QStringLiteral("Odd, Name")});
    for (int r = 1; r <= 2; ++r) {
        const Label &sample = (*window->lblFontItem)[r];
        const QFont font = sample.font();
        // A single list entry is expected even for the name with a comma, so the name must reach
        // the font whole and not as two families.
        QCOMPARE(font.families(), QStringList{(*window->lblFontLabel)[r].caption()});
        QCOMPARE(font.pointSize(), 12);
        QCOMPARE(font.weight(), QFont::Normal);
        QVERIFY(!font.bold() && !font.italic() && !font.underline());
        QVERIFY(font.styleStrategy() & QFont::NoFontMerging);
        QCOMPARE(sample.caption(), QStringLiteral("type your sample text here"));
    }
}

void TstRowBuilder::failedStepsCostOnlyTheirRow_data()
{
    QTest::addColumn<std::optional<Operation>>("operation");
    // Call numbers start at 1 and are counted separately for each operation. For Load, calls 1 and
    // 2 belong to row 1, 3 and 4 to row 2, 5 and 6 to row 3, so failing 3 and 4 takes out row 2
    // alone.
    QTest::addColumn<QList<int>>("failingCalls");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QString>("secondFace");

    // Three fonts: each row loads a tag, then a sample.
    QTest::newRow("row 2 cannot be created")
        << std::optional(Operation::Load) << QList<int>{3, 4} << QList<int>{1, 3} << QString();
    // The row survives this failure: its tag still reads B, and only the face of its sample
    // differs from the reported name.
    QTest::newRow("row 2's face cannot be applied")
        << std::optional(Operation::FontName) << QList<int>{2} << QList<int>{1, 2, 3}
        << "MS Sans Serif";
    // No operation named: every one of them fails.
    QTest::newRow("every operation fails")
        << std::optional<Operation>() << QList<int>{} << QList<int>{} << QString();
}

void TstRowBuilder::failedStepsCostOnlyTheirRow()
{
    QFETCH(std::optional<Operation>, operation);
    QFETCH(QList<int>, failingCalls);
    QFETCH(QList<int>, rows);
    QFETCH(QString, secondFace);

    std::map<Operation, int> calls;
    // Returning true makes the operation fail. A new map entry starts at 0, so the first call of
    // an operation is number 1.
    setFailureHook([&](Operation op) {
        const int call = ++calls[op];
        return !operation || (op == *operation && failingCalls.contains(call));
    });
    auto window = test::loadWindow({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    // Clearing the hook here limits the failures to loading, before the labels are read below.
    setFailureHook({});

    QList<int> built;
    for (int r = 1; r <= 3; ++r) {
        if (window->lblFontLabel->exists(r))
            built << r;
    }
    QCOMPARE(built, rows);
    // A missing row leaves its gap: the rows after it keep their own tops.
    for (int r : rows)
        QCOMPARE((*window->lblFontLabel)[r].topTwips(), 495.0f * float(r - 1));
    if (!secondFace.isEmpty()) {
        QCOMPARE((*window->lblFontItem)[2].fontName(), secondFace);
        QCOMPARE((*window->lblFontLabel)[2].caption(), QStringLiteral("B"));
    }
    // The pointer must be back to normal even when the steps of loading failed.
    QCOMPARE(Screen::instance().mousePointer(), Screen::kDefaultPointer);
    QVERIFY(!QGuiApplication::overrideCursor());
}

QTEST_MAIN(TstRowBuilder)
#include "tst_row_builder.moc"
