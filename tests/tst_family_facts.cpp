/*
 * Checks typeset::FamilyFacts and typeset::FontFamilies against Qt's font database, against the
 * faces the chooser picks and against written expectations for small fixture families. A test
 * builds the families from fontconfig and, where it needs facts, hands them to a FamilyFacts,
 * turns a name into a row with find() and asks its questions of that row. The two comparisons over
 * a whole font list collect their differences and fail at the end, so that one run shows them
 * together. The fixture tests look for a marker family first and stop through
 * GLYPHORA_CANNOT_RUN_HERE without it. One of them wants exactly the four mixed families and
 * others want the fold families, so no single font configuration satisfies them all.
 */
#include "cannot_run_here.h"
#include "typeset/family_facts.h"
#include "typeset/font_families.h"

#include <QFontDatabase>
#include <QtTest>
#include <memory>

// QTest pairs a slot with the slot of the same name ending in _data and runs it once for each row
// made there, so the two have to be renamed together.
class TstFamilyFacts : public QObject {
    Q_OBJECT
private slots:
    void writingSystemsAsQtCountsThem();
    void factsAreOfTheFaceTheRowDraws();
    void installedMoreThanOnce_data();
    void installedMoreThanOnce();
    void legacyNamesFoldIntoTheirFamily();
    void aLegacyNameFoldsOnlyWhereEveryFaceAgrees();
    void weightAndWidthPickTheNearestFace_data();
    void weightAndWidthPickTheNearestFace();
    void facesWithinWeightAndWidth_data();
    void facesWithinWeightAndWidth();
    void installedFamiliesFold();
};

namespace {

// Spells out a mask for the failure message. Bit s stands for QFontDatabase::WritingSystem(s): a
// mask of 6 has bits 1 and 2 set and gives Latin and Greek, and a mask of 0 gives an empty text.
QString systemsText(std::uint64_t bits)
{
    QStringList names;
    for (int s = 0; s < QFontDatabase::WritingSystemsCount; ++s) {
        if ((bits >> s) & 1)
            names << QFontDatabase::writingSystemName(QFontDatabase::WritingSystem(s));
    }
    return names.join(QLatin1String(", "));
}

} // namespace

// Qt reads its own font database from the same fontconfig configuration.
void TstFamilyFacts::writingSystemsAsQtCountsThem()
{
    // The facts share these families with the test, so the names walked below are the ones find()
    // looks among.
    auto families = std::make_shared<typeset::FontFamilies>();
    typeset::FamilyFacts facts(families, 16);
    const QStringList qtFamilies = QFontDatabase::families();
    int compared = 0;
    QStringList differ;
    for (const QString &name : families->names()) {
        // Qt names a family that two foundries share "Family [Foundry]".
        if (!qtFamilies.contains(name) || name.contains(QLatin1Char('[')))
            continue;
        // Qt gives a list of systems, which is folded into the same bit layout as ours. The 1 is
        // widened to 64 bits before the shift, because a plain int has no room for the higher
        // systems.
        std::uint64_t qt = 0;
        for (const QFontDatabase::WritingSystem system : QFontDatabase::writingSystems(name))
            qt |= std::uint64_t(1) << int(system);
        const std::uint64_t ours = facts.writingSystems(facts.find(name));
        ++compared;
        if (ours != qt)
            differ << name + QLatin1String(": ours ") + systemsText(ours) + QLatin1String("; Qt ") +
                          systemsText(qt);
    }
    qInfo("%d families compared", compared);
    // Without this, a run where the two sides share no name would pass having compared nothing.
    QVERIFY2(compared > 0, "no family known to both");
    QVERIFY2(differ.isEmpty(), qPrintable(differ.join(QLatin1Char('\n'))));
}

// The facts choose each row's face in their own quicker way; it must be the face
// the sample painter's choice draws, in every style, or a row would be kept for
// characters another face has.
void TstFamilyFacts::factsAreOfTheFaceTheRowDraws()
{
    auto families = std::make_shared<typeset::FontFamilies>();
    constexpr double pixelSize = 16;
    typeset::FamilyFacts facts(families, pixelSize);
    QStringList differ;
    int compared = 0;
    for (const QString &name : families->names()) {
        // All four combinations are tried, so each family adds 4 to the count.
        for (const bool bold : {false, true}) {
            for (const bool italic : {false, true}) {
                // Both sides get the same pixel size, so a difference can only come from how they
                // choose.
                const auto chosen = families->choose(name, bold, italic, pixelSize);
                // Each listed family must offer some face in each style. A missing one ends the
                // test here, before the choice is dereferenced.
                QVERIFY(chosen);
                // A collection keeps several faces in one file, so the path alone would not tell
                // them apart. Face 1 of a.ttc becomes "a.ttc#1", the form faceFile() has to return
                // as well.
                const QByteArray drawn = chosen->file + '#' + QByteArray::number(chosen->index);
                const QByteArray ours = facts.faceFile(facts.find(name), bold, italic);
                ++compared;
                if (ours != drawn)
                    differ << QStringLiteral("%1 %2%3: ours %4, drawn %5")
                                  .arg(name, bold ? "B" : "", italic ? "I" : "",
                                       QString::fromUtf8(ours), QString::fromUtf8(drawn));
            }
        }
    }
    qInfo("%d faces compared", compared);
    QVERIFY2(compared > 0, "no family listed");
    QVERIFY2(differ.isEmpty(), qPrintable(differ.join(QLatin1Char('\n'))));
}

// Over the narrowing fixtures and bitmap faces: Narrow Latin's Regular face is
// in fonts/ at version 1 and in newer/ at version 2.5, and fontconfig gives the
// newer.
void TstFamilyFacts::installedMoreThanOnce_data()
{
    QTest::addColumn<QString>("family");
    // For each file of each style installed twice: "style file version", and
    // "given" after the one fontconfig gives applications.
    QTest::addColumn<QStringList>("copies");

    // The expected lines are written in sorted order, since the test sorts what it finds before
    // comparing.
    QTest::newRow("one style in two folders")
        << "Narrow Latin"
        << QStringList{"Regular narrowing/fonts/Latin.ttf 1.000",
                       "Regular narrowing/newer/Latin.ttf 2.500 given"};
    // An empty list says that no style of the family has a second file; two styles in a file each
    // do not count as copies.
    QTest::newRow("two styles in two files") << "Narrow Italic" << QStringList{};
    QTest::newRow("regular and bold") << "Narrow Bold Lacks" << QStringList{};
    QTest::newRow("one file") << "Narrow Cyrillic" << QStringList{};
    QTest::newRow("no such family") << "Not Listed" << QStringList{};
    QTest::newRow("a bitmap face at two sizes") << "Twice Bitmap Sizes" << QStringList{};
    // "bitmaps-again/" comes before "bitmaps/" because the sort goes by character code, and the
    // hyphen is lower than the slash.
    QTest::newRow("a bitmap face at one size in two folders")
        << "Twice Bitmap Copied"
        << QStringList{"Regular twice/bitmaps-again/Copied-13.bdf no version",
                       "Regular twice/bitmaps/Copied-13.bdf no version given"};
}

void TstFamilyFacts::installedMoreThanOnce()
{
    QFETCH(QString, family);
    QFETCH(QStringList, copies);
    auto families = std::make_shared<typeset::FontFamilies>();
    // This family stands for the whole set of fixtures: if it is not listed, the other rows could
    // not be judged either.
    if (!families->contains(QStringLiteral("Twice Bitmap Sizes")))
        GLYPHORA_CANNOT_RUN_HERE("the fixtures of faces installed twice are not listed");
    const QString root = qEnvironmentVariable("GLYPHORA_FIXTURES_DIR") + "/";
    QStringList listed;
    for (const auto &style : families->installedMoreThanOnce(family)) {
        // An empty last part leaves a space at the end of the joined line, which trimmed() takes
        // off: "Regular", "narrowing/fonts/Latin.ttf", "1.000" and "" become "Regular
        // narrowing/fonts/Latin.ttf 1.000".
        for (const auto &copy : style.copies)
            listed << QStringList{style.style, QString::fromLocal8Bit(copy.file).remove(root),
                                  copy.version.isEmpty() ? "no version" : copy.version,
                                  copy.given ? "given" : ""}
                          .join(' ')
                          .trimmed();
    }
    listed.sort();
    QCOMPARE(listed, copies);
    typeset::FamilyFacts facts(families, 16);
    const int row = facts.find(family);
    // The row is tested first, so installedTwice() is not asked about a negative one. The answer
    // must agree with the longer list above: true exactly where copies were expected.
    QCOMPARE(row >= 0 && facts.installedTwice(row), !copies.isEmpty());
}

// Over tests/fixtures' families folder: "Fold Sans" and the legacy names of
// its styles, and "Fold Serif Condensed", a legacy name and a family of its own.
void TstFamilyFacts::legacyNamesFoldIntoTheirFamily()
{
    auto families = std::make_shared<typeset::FontFamilies>();
    if (!families->contains(QStringLiteral("Fold Sans Light")))
        GLYPHORA_CANNOT_RUN_HERE("the families fixtures are not listed");
    const QHash<QString, QString> folds = families->typographicFamilies();
    const QHash<QString, QString> expected{{"Fold Sans Light", "Fold Sans"},
                                           {"Fold Sans ExtraBold", "Fold Sans"},
                                           {"Fold Sans Condensed", "Fold Sans"}};
    // The whole map is compared, so a fold too many fails as surely as one missing.
    QCOMPARE(folds, expected);
    // The typographic family lists the faces of its legacy names too. The order counts: light to
    // heavy and, at one weight, Condensed before the normal width.
    QCOMPARE(families->styles(QStringLiteral("Fold Sans")),
             (QStringList{"Light", "Condensed", "Regular", "Condensed Bold", "Bold", "ExtraBold"}));
    // A name that folds still answers for its own faces alone.
    QCOMPARE(families->styles(QStringLiteral("Fold Sans Condensed")),
             (QStringList{"Condensed", "Condensed Bold"}));
    typeset::FamilyFacts facts(families, 16);
    const int sans = facts.find(QStringLiteral("Fold Sans"));
    QCOMPARE(facts.foldsInto(facts.find(QStringLiteral("Fold Sans Light"))), sans);
    // -1 means that a row folds into nothing, as for the family the others fold into.
    QCOMPARE(facts.foldsInto(sans), -1);
    QCOMPARE(facts.foldsInto(facts.find(QStringLiteral("Fold Serif Condensed"))), -1);
}

// Mixed Odd's regular names Mixed Sans as its typographic family and its bold
// Mixed Serif: its row stays, and each of the two keeps its own faces.
void TstFamilyFacts::aLegacyNameFoldsOnlyWhereEveryFaceAgrees()
{
    auto families = std::make_shared<typeset::FontFamilies>();
    if (!families->contains(QStringLiteral("Mixed Odd")))
        GLYPHORA_CANNOT_RUN_HERE("the mixed families fixtures are not listed");
    QStringList names = families->names();
    names.sort();
    // This run must see the mixed fixtures and nothing else; a further installed family would
    // break the comparison.
    QCOMPARE(names, (QStringList{"Mixed Odd", "Mixed Sans", "Mixed Sans Bold", "Mixed Serif"}));
    const QHash<QString, QString> expected{{"Mixed Sans Bold", "Mixed Sans"}};
    QCOMPARE(families->typographicFamilies(), expected);
    // The name that does not fold keeps both its faces, though each names a different typographic
    // family.
    QCOMPARE(families->styles(QStringLiteral("Mixed Odd")), (QStringList{"Odd", "Odd Bold"}));
    typeset::FamilyFacts facts(families, 16);
    const int sans = facts.find(QStringLiteral("Mixed Sans"));
    QCOMPARE(facts.foldsInto(facts.find(QStringLiteral("Mixed Sans Bold"))), sans);
    QCOMPARE(facts.foldsInto(facts.find(QStringLiteral("Mixed Odd"))), -1);
    QCOMPARE(facts.foldsInto(sans), -1);
    QCOMPARE(facts.foldsInto(facts.find(QStringLiteral("Mixed Serif"))), -1);
}

void TstFamilyFacts::weightAndWidthPickTheNearestFace_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<double>("weight");
    QTest::addColumn<double>("width");
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("syntheticBold");

    // A weight or width of -1 asks for nothing on that axis and leaves it to the bold flag and the
    // family's normal face.
    QTest::newRow("left to the style")
        << "Fold Sans" << false << -1.0 << -1.0 << "Regular" << false;
    QTest::newRow("bold, left to the style")
        << "Fold Sans" << true << -1.0 << -1.0 << "Bold" << false;
    QTest::newRow("800 is the ExtraBold")
        << "Fold Sans" << false << 800.0 << -1.0 << "ExtraBold" << false;
    QTest::newRow("750, nearer the ExtraBold")
        << "Fold Sans" << false << 780.0 << -1.0 << "ExtraBold" << false;
    // Light, at 300, is 50 away, while Regular, at 400, is 150 away.
    QTest::newRow("250, nearest the Light")
        << "Fold Sans" << false << 250.0 << -1.0 << "Light" << false;
    QTest::newRow("a weight asked for wins over Bold")
        << "Fold Sans" << true << 300.0 << -1.0 << "Light" << false;
    QTest::newRow("condensed") << "Fold Sans" << false << -1.0 << 75.0 << "Condensed" << false;
    // A width between two faces goes to the nearer: 80 is 5 from Condensed at 75 and 20 from the
    // normal 100.
    QTest::newRow("condensed bold")
        << "Fold Sans" << false << 700.0 << 80.0 << "Condensed Bold" << false;
    // Asking 900 of a lone Regular face neither fails nor asks for synthetic bold.
    QTest::newRow("a family of one face keeps it")
        << "Fold Wide" << false << 900.0 << 50.0 << "Regular" << false;
}

void TstFamilyFacts::weightAndWidthPickTheNearestFace()
{
    QFETCH(QString, family);
    QFETCH(bool, bold);
    QFETCH(double, weight);
    QFETCH(double, width);
    QFETCH(QString, style);
    QFETCH(bool, syntheticBold);
    const typeset::FontFamilies families;
    if (!families.contains(QStringLiteral("Fold Sans")))
        GLYPHORA_CANNOT_RUN_HERE("the families fixtures are not listed");
    const std::optional<typeset::FaceChoice> choice =
        families.chooseNearest(family, bold, false, 16, {weight, width});
    // The choice is optional, so it has to be checked before the lines below dereference it.
    QVERIFY(choice);
    QCOMPARE(QString::fromUtf8(choice->style), style);
    QCOMPARE(choice->syntheticBold, syntheticBold);
}

void TstFamilyFacts::facesWithinWeightAndWidth_data()
{
    QTest::addColumn<int>("lightest");
    QTest::addColumn<int>("boldest");
    QTest::addColumn<int>("narrowest");
    QTest::addColumn<int>("widest");
    QTest::addColumn<QStringList>("kept");

    const QStringList all{
        "Fold Sans",  "Fold Sans Condensed",  "Fold Sans ExtraBold", "Fold Sans Light",
        "Fold Serif", "Fold Serif Condensed", "Fold Variable",       "Fold Wide"};
    // Both ends of a range are included. Weight classes run from 0 for Thin to 8 for Black, with
    // Light at 2 and Bold at 6; widths run from 0 to 8 with Condensed at 2.
    QTest::newRow("every class") << 0 << 8 << 0 << 8 << all;
    // The variable face reaches from Thin to Black; its named instances do not.
    QTest::newRow("black") << 8 << 8 << 0 << 8
                           << QStringList{"Fold Serif Condensed", "Fold Variable"};
    // The ExtraBold face counts for its legacy name and also for Fold Sans, which holds it as its
    // typographic family.
    QTest::newRow("extra bold to black")
        << 7 << 8 << 0 << 8
        << QStringList{"Fold Sans", "Fold Sans ExtraBold", "Fold Serif Condensed", "Fold Variable"};
    QTest::newRow("light") << 2 << 2 << 0 << 8
                           << QStringList{"Fold Sans", "Fold Sans Light", "Fold Variable"};
    // fontconfig reads width class 3 as 75, Condensed.
    QTest::newRow("condensed") << 0 << 8 << 2 << 2
                               << QStringList{"Fold Sans", "Fold Sans Condensed", "Fold Serif",
                                              "Fold Serif Condensed"};
    // Both ranges have to be met. Fold Serif Condensed is condensed but was kept above as a black
    // face, so it drops out here.
    QTest::newRow("condensed and bold")
        << 6 << 6 << 2 << 2 << QStringList{"Fold Sans", "Fold Sans Condensed"};
    QTest::newRow("ultra expanded") << 0 << 8 << 8 << 8 << QStringList{"Fold Wide"};
    QTest::newRow("medium: no face") << 4 << 4 << 0 << 8 << QStringList{"Fold Variable"};
}

void TstFamilyFacts::facesWithinWeightAndWidth()
{
    QFETCH(int, lightest);
    QFETCH(int, boldest);
    QFETCH(int, narrowest);
    QFETCH(int, widest);
    QFETCH(QStringList, kept);
    auto families = std::make_shared<typeset::FontFamilies>();
    if (!families->contains(QStringLiteral("Fold Sans")))
        GLYPHORA_CANNOT_RUN_HERE("the families fixtures are not listed");
    typeset::FamilyFacts facts(families, 16);
    // Sorted because the kept lists are written in alphabetical order.
    QStringList names = families->names();
    names.sort();
    QStringList within;
    for (const QString &name : names) {
        if (facts.hasFaceWithin(facts.find(name), lightest, boldest, narrowest, widest))
            within << name;
    }
    QCOMPARE(within, kept);
}

// The machine's own fonts: how many rows fold, and into how many families.
void TstFamilyFacts::installedFamiliesFold()
{
    auto families = std::make_shared<typeset::FontFamilies>();
    const QHash<QString, QString> folds = families->typographicFamilies();
    for (auto it = folds.cbegin(); it != folds.cend(); ++it) {
        // A fold must lead to a listed family that does not fold further, so one lookup always
        // reaches the final row and no chain or loop can arise.
        QVERIFY2(families->contains(it.value()), qPrintable(it.key()));
        QVERIFY(!folds.contains(it.value()));
        QVERIFY(it.key() != it.value());
    }
    QStringList folded = folds.keys();
    folded.sort();
    // Each fold takes one row away from the family view: 10 rows with 3 folds leave 7.
    qInfo("%lld rows, %lld in the family view; folded: %s", qlonglong(families->names().size()),
          qlonglong(families->names().size() - folds.size()),
          qPrintable(folded.join(QLatin1String(", "))));
    // Checked only where both names are installed, as this test runs over whatever fonts the
    // machine has.
    if (families->contains(QStringLiteral("DejaVu Sans Condensed")) &&
        families->contains(QStringLiteral("DejaVu Sans")))
        QCOMPARE(folds.value(QStringLiteral("DejaVu Sans Condensed")),
                 QStringLiteral("DejaVu Sans"));
}

// The generated main makes the application object before the slots run; QFontDatabase cannot be
// used without one.
QTEST_MAIN(TstFamilyFacts)
#include "tst_family_facts.moc"
