/*
 * Checks which font families typeset::FontFamilies lists, which face its choose() picks for a
 * family and style, and that SamplePainter draws with that face. The tests ask one shared painter,
 * reached through painter(), and look into the catalogue behind it with families(). Where pixels
 * count, drawn() renders a fixed text so that two families can be compared as images. The _data
 * functions supply the families and the files expected for them, and the language rows are skipped
 * unless the system locale is their own.
 */
#include "typeset/font_families.h"
#include "typeset/sample_painter.h"

#include <QPainter>
#include <QtTest>

using namespace typeset;

// The catalogue and face choice over the generated fontconfig of make_face_fixtures.py.
class TstFontFamilies : public QObject {
    Q_OBJECT
private slots:
    void listsEachFamilyOnce();
    void namesAreTakenAsTheyAre_data();
    void namesAreTakenAsTheyAre();
    void drawsInTheFamilysOwnFace_data();
    void drawsInTheFamilysOwnFace();
    void choosesAmongTheFamilysFaces_data();
    void choosesAmongTheFamilysFaces();
    void unknownFamilyIsNotDrawn();
    void namedInTheUsersLanguage_data();
    void namedInTheUsersLanguage();
    void aLeadingMarkMakesAnotherFamily();
};

namespace {

// Renders one line of text in the given family and returns the picture, or a null image when
// paint() returns false. Size, text and colours are fixed, so two pictures differ only through the
// family asked for.
QImage drawn(SamplePainter &painter, const QString &family)
{
    QImage image(300, 30, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    if (!painter.paint(p, image.rect(), family, 12, {}, QStringLiteral("Glyphora 1234 WiW"),
                       Qt::black))
        return {};
    return image;
}

// Built on the first call and kept until the program ends, so the tests share one catalogue and
// whatever state it holds. A test that changed it would be felt by those after it.
SamplePainter &painter()
{
    static SamplePainter instance(std::make_shared<FontFamilies>());
    return instance;
}

} // namespace

void TstFontFamilies::listsEachFamilyOnce()
{
    const QStringList names = painter().families().names();
    QCOMPARE(names.count(QStringLiteral("Glyphora Twin")), 1);
    QCOMPARE(QSet<QString>(names.cbegin(), names.cend()).size(), names.size());
    // fontconfig's generic aliases are no installed family.
    QVERIFY(!names.contains(QStringLiteral("sans-serif")));
    QVERIFY(!names.contains(QStringLiteral("monospace")));
}

void TstFontFamilies::namesAreTakenAsTheyAre_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("file");
    // These fixtures bear names close to fontconfig's generic families. The comparison heeds case:
    // Monospace has to be listed, while listsEachFamilyOnce() wants monospace absent.
    QTest::newRow("monospace") << QStringLiteral("Monospace") << QStringLiteral("Monospace.ttf");
    QTest::newRow("sans serif") << QStringLiteral("Sans Serif") << QStringLiteral("SansSerif.ttf");
    QTest::newRow("brackets") << QStringLiteral("Glyphora [Bracket]")
                              << QStringLiteral("Bracket.ttf");
}

void TstFontFamilies::namesAreTakenAsTheyAre()
{
    QFETCH(QString, family);
    QFETCH(QString, file);
    QVERIFY(painter().families().names().contains(family));
    const auto choice = painter().families().choose(family, false, false, 16);
    QVERIFY(choice);
    QVERIFY2(choice->file.endsWith(file.toUtf8()), choice->file.constData());
}

void TstFontFamilies::drawsInTheFamilysOwnFace_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("other");
    // Each fixture family is a renamed DejaVu face: it must draw as that face does.
    QTest::newRow("monospace") << QStringLiteral("Monospace") << QStringLiteral("DejaVu Serif")
                               << QStringLiteral("DejaVu Sans Mono");
    QTest::newRow("brackets") << QStringLiteral("Glyphora [Bracket]")
                              << QStringLiteral("DejaVu Sans Mono")
                              << QStringLiteral("DejaVu Sans");
}

void TstFontFamilies::drawsInTheFamilysOwnFace()
{
    QFETCH(QString, family);
    QFETCH(QString, source);
    QFETCH(QString, other);
    const QImage image = drawn(painter(), family);
    // A null image has to be ruled out first: were both families left undrawn, the two null images
    // would compare equal.
    QVERIFY(!image.isNull());
    QCOMPARE(image, drawn(painter(), source));
    // The match with the source would mean little if the faces looked alike, so a third face must
    // give another picture: Monospace has to look like DejaVu Serif and unlike DejaVu Sans Mono.
    QVERIFY(image != drawn(painter(), other));
}

void TstFontFamilies::choosesAmongTheFamilysFaces_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("syntheticBold");
    QTest::addColumn<bool>("syntheticItalic");
    const QString sans = QStringLiteral("DejaVu Sans");
    QTest::newRow("regular") << sans << false << false << QStringLiteral("DejaVuSans.ttf") << false
                             << false;
    QTest::newRow("bold") << sans << true << false << QStringLiteral("DejaVuSans-Bold.ttf") << false
                          << false;
    QTest::newRow("oblique for italic")
        << sans << false << true << QStringLiteral("DejaVuSans-Oblique.ttf") << false << false;
    QTest::newRow("serif bold italic")
        << QStringLiteral("DejaVu Serif") << true << true
        << QStringLiteral("DejaVuSerif-BoldItalic.ttf") << false << false;
    // With one upright regular face to choose from, the file stays the same and both missing
    // styles are reported as synthetic.
    QTest::newRow("only a regular face") << QStringLiteral("Glyphora Regular Only") << true << true
                                         << QStringLiteral("RegularOnly.ttf") << true << true;
    // The bold comes from an instance within the variable font's single file, so the file name
    // alone can't prove the choice; the test also looks at the index.
    QTest::newRow("variable bold instance")
        << QStringLiteral("Glyphora Variable") << true << false
        << QStringLiteral("GlyphoraVariable.ttf") << false << false;
}

void TstFontFamilies::choosesAmongTheFamilysFaces()
{
    QFETCH(QString, family);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QString, file);
    QFETCH(bool, syntheticBold);
    QFETCH(bool, syntheticItalic);
    const auto choice = painter().families().choose(family, bold, italic, 16);
    QVERIFY(choice);
    QVERIFY2(choice->file.endsWith('/' + file.toUtf8()), choice->file.constData());
    QCOMPARE(choice->syntheticBold, syntheticBold);
    QCOMPARE(choice->syntheticItalic, syntheticItalic);
    // fontconfig keeps the face number in the low 16 bits of the index and the named instance,
    // counted from 1, in the bits above: 0x20000 >> 16 is 2.
    if (family == QLatin1String("Glyphora Variable"))
        QCOMPARE(choice->index >> 16, 2); // the second named instance, Bold
}

void TstFontFamilies::unknownFamilyIsNotDrawn()
{
    // fontconfig's own matching offers a substitute for a name it doesn't know, so an empty choice
    // means the catalogue holds to the exact family. The painter then reports failure and drawn()
    // gives a null image.
    QVERIFY(!painter().families().choose(QStringLiteral("No Such Family"), false, false, 16));
    QVERIFY(drawn(painter(), QStringLiteral("No Such Family")).isNull());
}

void TstFontFamilies::namedInTheUsersLanguage_data()
{
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QStringList>("unlisted");
    QTest::addColumn<QStringList>("files");
    // Each row runs under the locale its tag starts with: CTest starts one run per locale.
    const QString english = QStringLiteral("Glyphora Two Languages");
    const QString chinese = QStringLiteral("字形双语");
    const QString traditional = QStringLiteral("字形雙語");
    const QStringList file{QStringLiteral("TwoLanguages.ttf")};
    QTest::newRow("en_US: a name in each")
        << QStringList{english} << QStringList{chinese, traditional} << file;
    // Taiwan's name is Chinese too, but not the one written in China.
    QTest::newRow("zh_CN: a name in each")
        << QStringList{chinese} << QStringList{english, traditional} << file;
    // Outside China and Taiwan the English name stands for the others.
    QTest::newRow("fr_FR: a name in each")
        << QStringList{english} << QStringList{chinese, traditional} << file;
    const QStringList twoNames{QStringLiteral("Glyphora Names"),
                               QStringLiteral("Glyphora Names Light")};
    const QStringList twoNamesFile(2, QStringLiteral("TwoNames.ttf"));
    for (const char *locale : {"en_US", "zh_CN", "fr_FR"})
        QTest::addRow("%s: names that differ by more than language", locale)
            << twoNames << QStringList{} << twoNamesFile;
}

void TstFontFamilies::namedInTheUsersLanguage()
{
    QFETCH(QStringList, listed);
    QFETCH(QStringList, unlisted);
    QFETCH(QStringList, files);
    // The tag doubles as data: for "zh_CN: a name in each" the part before the colon is zh_CN. A
    // tag without a locale in front would be skipped in every run.
    const QString locale = QString::fromLatin1(QTest::currentDataTag()).section(u':', 0, 0);
    if (QLocale::system().name() != locale)
        QSKIP("runs under its own locale");
    const QStringList names = painter().families().names();
    for (const QString &name : unlisted)
        QVERIFY2(!names.contains(name), qPrintable(name));
    for (qsizetype i = 0; i < listed.size(); ++i) {
        QVERIFY2(names.contains(listed[i]), qPrintable(listed[i]));
        const auto choice = painter().families().choose(listed[i], false, false, 16);
        QVERIFY(choice);
        QVERIFY2(choice->file.endsWith('/' + files[i].toUtf8()), choice->file.constData());
    }
}

// fontconfig lists the two as two families; so must the catalogue.
void TstFontFamilies::aLeadingMarkMakesAnotherFamily()
{
    const QString plain = QStringLiteral("Glyphora Mark");
    // U+FEFF, the byte order mark, has no visible shape, so the two names look alike on screen and
    // differ by this one character.
    const QString marked = QChar(0xfeff) + plain;
    const QStringList names = painter().families().names();
    // count() compares whole strings, so the marked name isn't counted for the plain one. Had the
    // mark been stripped, plain would count two and marked none.
    QCOMPARE(names.count(plain), 1);
    QCOMPARE(names.count(marked), 1);
    const auto plainChoice = painter().families().choose(plain, false, false, 16);
    const auto markedChoice = painter().families().choose(marked, false, false, 16);
    QVERIFY(plainChoice && markedChoice);
    QVERIFY2(plainChoice->file.endsWith("/Unmarked.ttf"), plainChoice->file.constData());
    QVERIFY2(markedChoice->file.endsWith("/Marked.ttf"), markedChoice->file.constData());
}

QTEST_MAIN(TstFontFamilies)
#include "tst_font_families.moc"
