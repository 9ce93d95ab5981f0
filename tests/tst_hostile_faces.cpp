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
};

void TstHostileFaces::brokenFilesDoNotCrash_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("file");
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
        QSKIP("the hostile font fixtures are not made");

    FaceCache cache(4);
    FaceChoice choice;
    choice.file = QFile::encodeName(root.filePath(QStringLiteral("fonts/") + file));
    OpenFace *face = cache.face(choice, 16);
    QCOMPARE(face != nullptr, opens);
    if (face) {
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
    for (const QString &family : painter.families().names()) {
        if (family != QLatin1String("Glyphora Intact"))
            painter.paint(p, image.rect(), family, 12, {true, true, true}, text, Qt::black);
    }
    image.fill(Qt::white);
    QVERIFY(
        painter.paint(p, image.rect(), QStringLiteral("Glyphora Intact"), 12, {}, text, Qt::black));
    p.end();
    QVERIFY(image != QImage(image.size(), image.format()));
    QVERIFY(test::inkedPixels(image) > 100);
}

QTEST_MAIN(TstHostileFaces)
#include "tst_hostile_faces.moc"
