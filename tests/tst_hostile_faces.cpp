/*
 * Draws text from damaged or extreme fonts and checks that nothing crashes, that the sound glyphs
 * still show, and that glyph images stay small. Each test takes its rows from the matching _data
 * function and finds its fonts under a folder named by an environment variable. Whole rows go
 * through a SamplePainter built on the fixture's fonts.conf, while single glyphs are taken from an
 * OpenFace handed out by a FaceCache. Where size limits are checked, the face is told the row's
 * size with fitToLine() before its first glyph is requested.
 */
#include "cannot_run_here.h"
#include "test_support.h"
#include "typeset/face_cache.h"
#include "typeset/open_face.h"
#include "typeset/sample_painter.h"

#include <QDir>
#include <QPainter>
#include <QtTest>

using namespace typeset;

// The broken files of make_font_fixtures.py, drawn through the sample painter.
class TstHostileFaces : public QObject {
    Q_OBJECT
private slots:
    void brokenFilesDoNotCrash_data();
    void brokenFilesDoNotCrash();
    void facesTheFuzzerFoundStayBounded_data();
    void facesTheFuzzerFoundStayBounded();
    void hostileGlyphsLeaveTheRowDrawn_data();
    void hostileGlyphsLeaveTheRowDrawn();
};

void TstHostileFaces::brokenFilesDoNotCrash_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("file");
    // Whether the cache must hand out a face at all. When it is false the cache has to give null,
    // not a face without glyphs.
    QTest::addColumn<bool>("opens");
    // Both keep their table directory, so FreeType opens them; what is cut off is
    // read as errors, glyph by glyph.
    QTest::newRow("truncated") << QStringLiteral("truncated")
                               << QStringLiteral("GlyphoraTruncated.ttf") << true;
    QTest::newRow("cut glyphs") << QStringLiteral("cut-glyphs")
                                << QStringLiteral("GlyphoraCutGlyphs.ttf") << true;
    QTest::newRow("zero bytes") << QStringLiteral("zero-bytes") << QStringLiteral("Empty.ttf")
                                << false;
    QTest::newRow("not a font") << QStringLiteral("not-a-font") << QStringLiteral("Notes.ttf")
                                << false;
}

void TstHostileFaces::brokenFilesDoNotCrash()
{
    QFETCH(QString, fixture);
    QFETCH(QString, file);
    QFETCH(bool, opens);
    const QDir root(qEnvironmentVariable("GLYPHORA_FIXTURES_DIR") + QLatin1Char('/') + fixture);
    if (!root.exists(QStringLiteral("fonts.conf")))
        GLYPHORA_CANNOT_RUN_HERE("the hostile font fixtures are not made");

    FaceCache cache(4);
    FaceChoice choice;
    // The file is opened by its path, with no fontconfig choice in between, so it is the broken
    // file that is read and not a substitute for it.
    choice.file = QFile::encodeName(root.filePath(QStringLiteral("fonts/") + file));
    OpenFace *face = cache.face(choice, 16);
    QCOMPARE(face != nullptr, opens);
    if (face) {
        // The loop does not ask how many glyphs the font has, so indexes past its end are tried
        // too if it has fewer than 400. The images are dropped, because getting through the loop
        // is the check.
        for (unsigned index = 0; index < 400; ++index)
            face->glyph(index, 0);
    }

    // Every family listed draws or says it cannot, and the sound one beside them draws.
    SamplePainter painter(
        std::make_shared<FontFamilies>(root.filePath(QStringLiteral("fonts.conf"))));
    QImage image(300, 30, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    const QString text = QStringLiteral(u"The quick brown fox ÆØÅ ẞ Ω");
    // What paint() returns is ignored for the broken families, as either answer is allowed. All
    // three style flags are set, so the styled path is exercised as well.
    for (const QString &family : painter.families().names()) {
        if (family != QLatin1String("Glyphora Intact"))
            painter.paint(p, image.rect(), family, 12, {true, true, true}, text, Qt::black);
    }
    // Wipes off whatever the broken families left, so that the ink counted below belongs to the
    // intact one. The painter stays the same, so any state they spoiled in it would show here.
    image.fill(Qt::white);
    QVERIFY(
        painter.paint(p, image.rect(), QStringLiteral("Glyphora Intact"), 12, {}, text, Qt::black));
    p.end();
    QVERIFY(image != QImage(image.size(), image.format()));
    QVERIFY(test::inkedPixels(image) > 100);
}

void TstHostileFaces::hostileGlyphsLeaveTheRowDrawn_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("text");
    // The text's sound glyphs alone, which must show ink whatever the others do.
    QTest::addColumn<QString>("sound");
    // Glyphs too large or too costly to draw at all.
    QTest::addColumn<QString>("refused");
    // Whether the whole row must hold at least one clearly coloured pixel; false also demands that
    // there is none.
    QTest::addColumn<bool>("coloured");
    // fonts.conf turns antialiasing off here; 'A' is two COLR layers, and one of
    // 'C's is far above the line.
    QTest::newRow("colour layers, mono")
        << QStringLiteral("colour-mono") << QStringLiteral("Glyphora Colour Layers")
        << QStringLiteral("ABACAB") << QStringLiteral("BBB") << QStringLiteral("C") << true;
    // No letter is singled out here: all of the text counts as sound and none is refused, so each
    // letter must give an image although its hinting fails.
    QTest::newRow("hinting that fails")
        << QStringLiteral("broken-hinting") << QStringLiteral("Glyphora Broken Hinting")
        << QStringLiteral("Hinting fails") << QStringLiteral("Hinting fails") << QString() << false;
    // 'C' is neither in the sound text nor refused. It must still give an image, but no ink is
    // counted on from it.
    QTest::newRow("outlines far outside the em")
        << QStringLiteral("far-outlines") << QStringLiteral("Glyphora Far Outlines")
        << QStringLiteral("BABCBAB") << QStringLiteral("BBBB") << QStringLiteral("A") << false;
    QTest::newRow("32,000 points")
        << QStringLiteral("many-points") << QStringLiteral("Glyphora Many Points")
        << QStringLiteral("BABAB") << QStringLiteral("BBB") << QStringLiteral("A") << false;
    QTest::newRow("4096-pixel strike")
        << QStringLiteral("huge-strike") << QStringLiteral("Glyphora Huge Strike")
        << QStringLiteral("BABAB") << QStringLiteral("BBB") << QStringLiteral("A") << true;
}

void TstHostileFaces::hostileGlyphsLeaveTheRowDrawn()
{
    QFETCH(QString, fixture);
    QFETCH(QString, family);
    QFETCH(QString, text);
    QFETCH(QString, sound);
    QFETCH(QString, refused);
    QFETCH(bool, coloured);
    const QDir root(qEnvironmentVariable("GLYPHORA_FIXTURES_DIR") + QLatin1Char('/') + fixture);
    if (!root.exists(QStringLiteral("fonts.conf")))
        GLYPHORA_CANNOT_RUN_HERE("the hostile font fixtures are not made");
    SamplePainter painter(
        std::make_shared<FontFamilies>(root.filePath(QStringLiteral("fonts.conf"))));
    const QRect row(0, 0, 400, 30);
    // Paints one sample on a fresh white row. A null image stands for paint() declining, so a
    // refusal cannot be mistaken for a row that came out blank.
    const auto drawn = [&](const QString &sample) {
        QImage image(row.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        const bool painted = painter.paint(p, row, family, 12, {}, sample, Qt::black);
        p.end();
        return painted ? image : QImage();
    };
    const QImage whole = drawn(text);
    const QImage alone = drawn(sound);
    QVERIFY(!whole.isNull() && !alone.isNull());
    // A pixel at least for each, as a 4096-pixel strike scaled to the line leaves.
    QVERIFY(test::inkedPixels(alone) >= sound.size());
    // And moves the pen on: a broken font program once made every advance zero.
    QVERIFY(painter.advance(family, 16, {}, sound).value_or(0) >= sound.size());
    // Adding the difficult glyphs must not cost the sound ones their ink, as it would if one bad
    // glyph ended the row early.
    QVERIFY(test::inkedPixels(whole) >= test::inkedPixels(alone));
    bool inColour = false;
    for (int y = 0; y < whole.height(); ++y) {
        for (int x = 0; x < whole.width(); ++x) {
            const QRgb pixel = whole.pixel(x, y);
            // White, black and the greys between have equal red and blue, so they give 0 here,
            // while pure red gives 255. A gap above 64 is taken as colour, and one such pixel
            // settles it.
            inColour = inColour || std::abs(qRed(pixel) - qBlue(pixel)) > 64;
        }
    }
    QCOMPARE(inColour, coloured);

    // Each glyph's image stays within what the row can show.
    const std::optional<FaceChoice> choice = painter.families().choose(family, false, false, 16);
    QVERIFY(choice);
    // Two faces are in use together below: the plain pointer to the first is still read after the
    // second has been fetched.
    FaceCache cache(2);
    OpenFace *face = cache.face(*choice, 16);
    QVERIFY(face);
    // Comes before the first glyph(), since the limits below are those of this row: at 400 by 30
    // an image may be up to 800 wide and 90 high.
    face->fitToLine(row.size());
    // Colour glyphs look the same whether antialiasing is on or off.
    FaceChoice smooth = *choice;
    smooth.rendering.antialias = true;
    OpenFace *smoothFace = cache.face(smooth, 16);
    QVERIFY(smoothFace);
    smoothFace->fitToLine(row.size());
    for (const QChar c : text) {
        // A space has no image of its own, so the null check below would wrongly take it for a
        // refused glyph.
        if (c.isSpace())
            continue;
        const unsigned index = FT_Get_Char_Index(face->face(), c.unicode());
        const GlyphImage glyph = face->glyph(index, 0);
        QVERIFY2(glyph.image.width() <= 2 * row.width() && glyph.image.height() <= 3 * row.height(),
                 qPrintable(QString(c)));
        // Works both ways: a refused letter that gives an image fails, and so does any other
        // letter that gives none.
        QCOMPARE(glyph.image.isNull(), refused.contains(c));
        if (glyph.coloured)
            QCOMPARE(glyph.image, smoothFace->glyph(index, 0).image);
    }
}

void TstHostileFaces::facesTheFuzzerFoundStayBounded_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("pixelSize");
    // One Latin glyph renders 28598 x 16466 at 7 pixels; larger, FreeType refuses it.
    QTest::newRow("huge glyph") << QStringLiteral("huge-glyph.ttf") << 7.0;
}

void TstHostileFaces::facesTheFuzzerFoundStayBounded()
{
    QFETCH(QString, file);
    QFETCH(double, pixelSize);
    const QDir found(qEnvironmentVariable("GLYPHORA_FUZZ_FINDS_DIR"));
    // A missing file fails the test here, unlike a missing fixture in the tests above, which goes
    // to GLYPHORA_CANNOT_RUN_HERE.
    QVERIFY(found.exists(file));
    FaceCache cache(2);
    FaceChoice choice;
    choice.file = QFile::encodeName(found.filePath(file));
    OpenFace *face = cache.face(choice, pixelSize);
    QVERIFY(face);
    // Allows images up to 850 by 99, where the glyph drawn in full would take about 471 million
    // pixels.
    const QSize row(425, 33);
    face->fitToLine(row);
    // Without this, a face reporting no glyphs would skip the loop and pass with nothing checked.
    QVERIFY(face->face()->num_glyphs > 0);
    // Goes by glyph index and not by character, so glyphs that no text can reach are covered too.
    // A refused glyph has a null image of width and height 0 and passes.
    for (unsigned index = 0; index < unsigned(face->face()->num_glyphs); ++index) {
        const GlyphImage glyph = face->glyph(index, 0);
        QVERIFY2(glyph.image.width() <= 2 * row.width() && glyph.image.height() <= 3 * row.height(),
                 qPrintable(QString::number(index)));
    }
}

QTEST_MAIN(TstHostileFaces)
#include "tst_hostile_faces.moc"
