#include "cannot_run_here.h"
#include "typeset/family_facts.h"
#include "typeset/font_families.h"

#include <QFontDatabase>
#include <QtTest>
#include <memory>

class TstFamilyFacts : public QObject {
    Q_OBJECT
private slots:
    void writingSystemsAsQtCountsThem();
    void factsAreOfTheFaceTheRowDraws();
    void installedMoreThanOnce_data();
    void installedMoreThanOnce();
};

namespace {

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
    auto families = std::make_shared<typeset::FontFamilies>();
    typeset::FamilyFacts facts(families, 16);
    const QStringList qtFamilies = QFontDatabase::families();
    int compared = 0;
    QStringList differ;
    for (const QString &name : families->names()) {
        // Qt names a family that two foundries share "Family [Foundry]".
        if (!qtFamilies.contains(name) || name.contains(QLatin1Char('[')))
            continue;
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
        for (const bool bold : {false, true}) {
            for (const bool italic : {false, true}) {
                const auto chosen = families->choose(name, bold, italic, pixelSize);
                QVERIFY(chosen);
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

    QTest::newRow("one style in two folders")
        << "Narrow Latin"
        << QStringList{"Regular narrowing/fonts/Latin.ttf 1.000",
                       "Regular narrowing/newer/Latin.ttf 2.500 given"};
    QTest::newRow("two styles in two files") << "Narrow Italic" << QStringList{};
    QTest::newRow("regular and bold") << "Narrow Bold Lacks" << QStringList{};
    QTest::newRow("one file") << "Narrow Cyrillic" << QStringList{};
    QTest::newRow("no such family") << "Not Listed" << QStringList{};
    QTest::newRow("a bitmap face at two sizes") << "Twice Bitmap Sizes" << QStringList{};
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
    if (!families->contains(QStringLiteral("Twice Bitmap Sizes")))
        GLYPHORA_CANNOT_RUN_HERE("the fixtures of faces installed twice are not listed");
    const QString root = qEnvironmentVariable("GLYPHORA_FIXTURES_DIR") + "/";
    QStringList listed;
    for (const auto &style : families->installedMoreThanOnce(family)) {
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
    QCOMPARE(row >= 0 && facts.installedTwice(row), !copies.isEmpty());
}

QTEST_MAIN(TstFamilyFacts)
#include "tst_family_facts.moc"
