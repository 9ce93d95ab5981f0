/*
 * Feeds one RowFilter a series of sample texts and checks which rows it shows when a face is
 * required to draw the sample. The evaluations go through drawing(), which sets the text before
 * asking, and the filter object is kept across the texts so that what it remembers comes into
 * play. A second filter that sees only the last text serves as the reference.
 */
#include "rows/row_filter.h"
#include "typeset/family_facts.h"
#include "typeset/font_families.h"

#include <QtTest>

using rows::Conditions;
using rows::RowFilter;

// The filter alone, over DejaVu Sans, which draws Latin, Greek and Cyrillic, and
// Blankenburg, which draws Latin alone.
class TstRowFilter : public QObject {
    Q_OBJECT
private slots:
    void answersFollowTheSampleAsItChanges_data();
    void answersFollowTheSampleAsItChanges();
};

namespace {

constexpr auto kLatinOnly = "Blankenburg_UNZ1A";

// The result holds one flag per row, in the order in which the rows were given to the filter.
std::vector<bool> drawing(RowFilter &filter, const QString &sample)
{
    filter.setSample(sample);
    Conditions conditions;
    conditions.drawsSample = true;
    return filter.evaluate(conditions);
}

} // namespace

// Each row remembers a character its face lacks between keystrokes; whatever
// the texts before, the answer is the one a new filter gives for the last.
void TstRowFilter::answersFollowTheSampleAsItChanges_data()
{
    QTest::addColumn<QStringList>("samples");
    QTest::addColumn<bool>("latinOnlyShows");
    // Ω is U+03A9 and Ж is U+0416, so "above" and "below" in these names follow code point order.
    // The Latin face lacks both letters, and the loss of Ω must not hide that Ж is still there.
    QTest::newRow("the lacked letter goes, one above it stays")
        << QStringList{QStringLiteral("AΩЖ"), QStringLiteral("AЖ")} << false;
    QTest::newRow("the lacked letter goes, the rest is drawn")
        << QStringList{QStringLiteral("AΩ"), QStringLiteral("A")} << true;
    QTest::newRow("the lacked letter stays")
        << QStringList{QStringLiteral("AΩ"), QStringLiteral("AΩB")} << false;
    QTest::newRow("a lacked letter comes below it")
        << QStringList{QStringLiteral("AЖ"), QStringLiteral("AΩЖ")} << false;
    QTest::newRow("every letter drawn")
        << QStringList{QStringLiteral("A"), QStringLiteral("AB")} << true;
    // With no characters left there is nothing the face could lack, so the row shows again.
    QTest::newRow("the text emptied") << QStringList{QStringLiteral("Ж"), QString()} << true;
}

void TstRowFilter::answersFollowTheSampleAsItChanges()
{
    QFETCH(QStringList, samples);
    QFETCH(bool, latinOnlyShows);
    auto families = std::make_shared<typeset::FontFamilies>();
    typeset::FamilyFacts facts(families, 16);
    const int latinOnly = facts.find(QString::fromLatin1(kLatinOnly));
    const int dejaVu = facts.find(QStringLiteral("DejaVu Sans"));
    // A negative index means that the family was not found.
    if (latinOnly < 0 || dejaVu < 0)
        QSKIP("the test's fonts are not installed");
    const std::vector<RowFilter::Row> rows{{QStringLiteral("DejaVu Sans"), dejaVu},
                                           {QString::fromLatin1(kLatinOnly), latinOnly}};
    RowFilter filter(facts, rows);
    std::vector<bool> shown;
    for (const QString &sample : samples)
        shown = drawing(filter, sample);
    // DejaVu Sans comes first and draws all of these texts, so only the second flag depends on the
    // data row.
    QCOMPARE(shown, (std::vector<bool>{true, latinOnlyShows}));
    RowFilter fresh(facts, rows);
    QCOMPARE(drawing(fresh, samples.last()), shown);
}

QTEST_MAIN(TstRowFilter)
#include "tst_row_filter.moc"
