/*
 * Checks which rows a RowFilter lets through, for the sample text, the characters a family has,
 * its style, its files, its script, its name, family view and weight. Each test builds FamilyFacts
 * over the font families, makes rows of a name and the index found for it, and gets from
 * evaluate() one answer per row in the order of the rows. The sample and the style are set on the
 * filter beforehand, while the other conditions are passed to evaluate(). Two tests put changing
 * questions to one filter and compare it with a new one, as answers kept from earlier calls must
 * not show through. Without the fonts they need, the tests do not run.
 */
#include "rows/row_filter.h"
#include "typeset/family_facts.h"
#include "typeset/font_families.h"

#include "cannot_run_here.h"

#include <QFontDatabase>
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
    void conditionsOfTheFamiliesFiles_data();
    void conditionsOfTheFamiliesFiles();
    void keptAnswersFollowTheirConditions_data();
    void keptAnswersFollowTheirConditions();
    void familyViewAndRanges_data();
    void familyViewAndRanges();
};

namespace {

constexpr auto kLatinOnly = "Blankenburg_UNZ1A";

// Asks for one condition alone, that the face draws the sample. The filter is changed by the call
// and keeps the sample afterwards, which is what lets the test feed it one text after another.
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
    // The second column is the answer expected of Blankenburg for the last text of the list;
    // DejaVu Sans draws all these letters and is expected to show each time.
    QTest::addColumn<QStringList>("samples");
    QTest::addColumn<bool>("latinOnlyShows");
    // By code point Ω (U+03A9) comes before Ж (U+0416), which is what above and below mean in
    // these names. Blankenburg lacks both, so once Ω has gone the row must still be refused for Ж:
    // looking only at the letter remembered would let it through.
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
    // An empty text has no letter that could be lacking, so the row comes back even though its
    // last answer was no.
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
    // The order matters: the expected answers below are listed as DejaVu Sans first, then
    // Blankenburg.
    const std::vector<RowFilter::Row> rows{{QStringLiteral("DejaVu Sans"), dejaVu},
                                           {QString::fromLatin1(kLatinOnly), latinOnly}};
    RowFilter filter(facts, rows);
    std::vector<bool> shown;
    // Only the answer to the last text is kept. The earlier calls are there to leave the filter
    // with something remembered.
    for (const QString &sample : samples)
        shown = drawing(filter, sample);
    QCOMPARE(shown, (std::vector<bool>{true, latinOnlyShows}));
    // Has seen none of the earlier texts, so a difference between the two filters can only come
    // from what the first one remembered.
    RowFilter fresh(facts, rows);
    QCOMPARE(drawing(fresh, samples.last()), shown);
}

// Over the narrowing fixtures, with a family opened from its file and a row
// that fontconfig does not list.
void TstRowFilter::conditionsOfTheFamiliesFiles_data()
{
    QTest::addColumn<QString>("characters");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("installedTwice");
    QTest::addColumn<bool>("openedFromFiles");
    QTest::addColumn<QStringList>("shown");

    // In sorted order, as the test sorts its rows before it filters them and compares the lists in
    // order.
    const QStringList all{"Narrow Arabic", "Narrow Bold Lacks", "Narrow Colour",  "Narrow Cyrillic",
                          "Narrow Dual",   "Narrow Even",       "Narrow Italic",  "Narrow Latin",
                          "Narrow Mono",   "Narrow Opened",     "Narrow Variable"};
    const QStringList section{"Narrow Bold Lacks", "Narrow Cyrillic", "Narrow Italic",
                              "Narrow Latin",      "Narrow Mono",     "Narrow Opened"};
    // A null QString means that no characters are asked for. The row that fontconfig does not list
    // passes only where no condition is set or the condition asks for nothing.
    QTest::newRow("nothing set") << QString() << false << false << false
                                 << all + QStringList{"Not Listed"};
    QTest::newRow("a Cyrillic letter")
        << "Ж" << false << false << false << QStringList{"Narrow Cyrillic"};
    QTest::newRow("§") << "§" << false << false << false << section;
    // In bold the first family of the list drops out, so characters are looked for in the face of
    // the chosen style and not in the family as a whole.
    QTest::newRow("§, bold") << "§" << true << false << false << section.mid(1);
    // A family must have all the characters and not just one of them. Ж alone leaves only Narrow
    // Cyrillic, which has no Arabic letter, so nothing remains.
    QTest::newRow("every character needed") << "Жم" << false << false << false << QStringList{};
    // The condition is set here, unlike in the first row, but a space and a zero width joiner ask
    // nothing of a font. Even the unlisted row therefore stays.
    QTest::newRow("white space and joiners count for nothing")
        << " \u200D" << false << false << false << all + QStringList{"Not Listed"};
    QTest::newRow("installed more than once")
        << QString() << false << true << false << QStringList{"Narrow Latin"};
    QTest::newRow("opened from files")
        << QString() << false << false << true << QStringList{"Narrow Opened"};
    QTest::newRow("opened, with §")
        << "§" << false << false << true << QStringList{"Narrow Opened"};
    // Conditions are joined by "and": each of the two leaves one family, but not the same one.
    QTest::newRow("installed twice and opened")
        << QString() << false << true << true << QStringList{};
}

void TstRowFilter::conditionsOfTheFamiliesFiles()
{
    QFETCH(QString, characters);
    QFETCH(bool, bold);
    QFETCH(bool, installedTwice);
    QFETCH(bool, openedFromFiles);
    QFETCH(QStringList, shown);
    auto families = std::make_shared<typeset::FontFamilies>();
    if (!families->contains(QStringLiteral("Narrow Latin")))
        GLYPHORA_CANNOT_RUN_HERE("the narrowing fixtures are not listed");
    // Opened before the names are read below, so that the family from the file gets a row like the
    // others.
    const auto opened = families->addFiles(
        {qEnvironmentVariable("GLYPHORA_FIXTURES_DIR") + "/narrowing/loose/Opened.ttf"});
    QCOMPARE(opened.front().added, QStringList{"Narrow Opened"});
    typeset::FamilyFacts facts(families, 16);
    std::vector<RowFilter::Row> rows;
    QStringList names = families->names();
    // Families whose names begin with Filler are listed as well, but the expected lists do not
    // have them.
    names.removeIf([](const QString &name) { return name.startsWith(QLatin1String("Filler")); });
    names << QStringLiteral("Not Listed");
    // Puts the added name in its place and gives the rows the order in which the expected lists
    // are written.
    names.sort();
    for (const QString &name : names)
        rows.push_back({name, facts.find(name)});
    RowFilter filter(facts, rows);
    filter.setStyle(bold, false);
    Conditions conditions;
    // Null and empty differ here: QString() leaves the condition off, while a text that is only
    // white space switches it on.
    conditions.hasCharacters = !characters.isNull();
    conditions.characters = characters;
    conditions.installedTwice = installedTwice;
    conditions.openedFromFiles = openedFromFiles;
    const std::vector<bool> meets = filter.evaluate(conditions);
    QStringList kept;
    // Answers carry no names, so they are matched to the rows by position.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (meets[i])
            kept << rows[i].name;
    }
    QCOMPARE(kept, shown);
}

// Each condition's answer is kept between narrowings; whatever was asked
// before, each answer is the one a new filter gives. A step is words: "b" for
// bold, "m" monospace, "t" installed twice, "c=…" the characters, "s=…" a
// writing system, "n=…" a name.
void TstRowFilter::keptAnswersFollowTheirConditions_data()
{
    QTest::addColumn<QStringList>("steps");
    // Steps are plain text, so the writing system travels as the enum's number in digits and is
    // turned back with toInt() in the test.
    const QString cyrillic = QString::number(int(QFontDatabase::Cyrillic));
    const QString arabic = QString::number(int(QFontDatabase::Arabic));
    // Going back to the first question after a different one shows whether an answer kept for the
    // other characters is used by mistake.
    QTest::newRow("other characters") << QStringList{"c=§", "c=Ж", "c=§"};
    // The characters stay the same and only the style changes, so an answer kept by its characters
    // alone would be wrong: Narrow Bold Lacks has § in its regular face but not in its bold one.
    QTest::newRow("the same characters in bold") << QStringList{"c=§", "c=§ b", "c=§"};
    QTest::newRow("another script") << QStringList{"s=" + cyrillic, "s=" + arabic};
    QTest::newRow("another name") << QStringList{"n=Cyr", "n=Mono", "n=Cyr m"};
    QTest::newRow("conditions joined and left")
        << QStringList{"m", "t", "m t", "c=§ m", "c=§ t b", "t"};
}

void TstRowFilter::keptAnswersFollowTheirConditions()
{
    QFETCH(QStringList, steps);
    auto families = std::make_shared<typeset::FontFamilies>();
    if (!families->contains(QStringLiteral("Narrow Latin")))
        GLYPHORA_CANNOT_RUN_HERE("the narrowing fixtures are not listed");
    typeset::FamilyFacts facts(families, 16);
    std::vector<RowFilter::Row> rows;
    QStringList names = families->names();
    names << QStringLiteral("Not Listed");
    names.sort();
    for (const QString &name : names)
        rows.push_back({name, facts.find(name)});
    // One filter lives through all the steps, so that it carries answers from step to step.
    RowFilter kept(facts, rows);
    for (const QString &step : steps) {
        // Starts from the defaults at each step, so a condition holds only where its word is
        // given: a last step of "t" after "c=§ t b" asks for neither characters nor bold.
        Conditions conditions;
        bool bold = false;
        for (const QString &word : step.split(u' ')) {
            // Cuts off the two characters of the prefix: "c=§" gives "§". Single letter words
            // leave it empty and do not use it. As steps are split at spaces, a value cannot
            // contain one.
            const QString value = word.mid(2);
            if (word == u"b")
                bold = true;
            else if (word == u"m")
                conditions.monospace = true;
            else if (word == u"t")
                conditions.installedTwice = true;
            else if (word.startsWith(u"c=")) {
                conditions.hasCharacters = true;
                conditions.characters = value;
            } else if (word.startsWith(u"s="))
                conditions.script = value.toInt();
            else if (word.startsWith(u"n="))
                conditions.nameContains = value;
        }
        // Set at each step, also when bold is false, so that the filter returns to the regular
        // style after a bold step.
        kept.setStyle(bold, false);
        RowFilter fresh(facts, rows);
        fresh.setStyle(bold, false);
        const std::vector<bool> answer = kept.evaluate(conditions);
        // This shows agreement only. Whether the answers themselves are right is left to the tests
        // that compare with written lists.
        QCOMPARE(answer, fresh.evaluate(conditions));
    }
}

// Over the families fixture, with a row that fontconfig does not list and one
// of the family's rows missing, so its legacy row has nothing to fold into.
void TstRowFilter::familyViewAndRanges_data()
{
    QTest::addColumn<bool>("familyView");
    QTest::addColumn<int>("lightest");
    QTest::addColumn<bool>("withoutFoldSans");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("nothing set") << false << 0 << false
                                 << QStringList{"Fold Sans", "Fold Sans Light", "Fold Serif",
                                                "Fold Serif Condensed", "Not Listed"};
    // Fold Sans Light goes into the row of Fold Sans, while Fold Serif Condensed keeps a row of
    // its own. The unlisted row has no family to fold into and stays too.
    QTest::newRow("one row per family")
        << true << 0 << false
        << QStringList{"Fold Sans", "Fold Serif", "Fold Serif Condensed", "Not Listed"};
    // A row is folded away only if the row it would go into is there; otherwise the family would
    // vanish from the list.
    QTest::newRow("no family row to fold into")
        << true << 0 << true
        << QStringList{"Fold Sans Light", "Fold Serif", "Fold Serif Condensed", "Not Listed"};
    // A row fontconfig does not list has no weight to be in the range.
    QTest::newRow("black") << false << 8 << false << QStringList{"Fold Serif Condensed"};
    QTest::newRow("black, one row per family")
        << true << 8 << false << QStringList{"Fold Serif Condensed"};
}

void TstRowFilter::familyViewAndRanges()
{
    QFETCH(bool, familyView);
    QFETCH(int, lightest);
    QFETCH(bool, withoutFoldSans);
    QFETCH(QStringList, shown);
    auto families = std::make_shared<typeset::FontFamilies>();
    if (!families->contains(QStringLiteral("Fold Sans Light")))
        GLYPHORA_CANNOT_RUN_HERE("the families fixtures are not listed");
    typeset::FamilyFacts facts(families, 16);
    QStringList names{"Fold Sans", "Fold Sans Light", "Fold Serif", "Fold Serif Condensed",
                      "Not Listed"};
    // Relies on Fold Sans being the first name in the list above.
    if (withoutFoldSans)
        names.removeFirst();
    std::vector<RowFilter::Row> rows;
    for (const QString &name : names)
        rows.push_back({name, facts.find(name)});
    RowFilter filter(facts, rows);
    Conditions conditions;
    conditions.familyView = familyView;
    // 0 sets no limit, as the first table row shows: the unlisted row, which has no weight, still
    // passes.
    conditions.lightest = lightest;
    const std::vector<bool> meets = filter.evaluate(conditions);
    QStringList kept;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (meets[i])
            kept << rows[i].name;
    }
    QCOMPARE(kept, shown);
}

QTEST_MAIN(TstRowFilter)
#include "tst_row_filter.moc"
