#include "platform/sample_painter.h"

#include <QPainter>
#include <QtTest>

using namespace platform;

// Draws every one of the generated families (make_face_fixtures.py's many/).
class TstFaceCache : public QObject {
    Q_OBJECT
private slots:
    void openFacesStayWithinTheBound_data();
    void openFacesStayWithinTheBound();
};

void TstFaceCache::openFacesStayWithinTheBound_data()
{
    QTest::addColumn<int>("limit");
    QTest::newRow("a few") << 5;
    QTest::newRow("default") << int(SamplePainter::defaultOpenFaces);
}

void TstFaceCache::openFacesStayWithinTheBound()
{
    QFETCH(int, limit);
    SamplePainter painter(std::make_shared<FontFamilies>(), std::size_t(limit));
    QStringList names = painter.families().names();
    if (names.size() < 2000)
        QSKIP("the 2,000 generated families are not there");
    names.sort();
    QImage image(200, 30, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    std::size_t most = 0;
    int drawn = 0;
    for (const QString &family : std::as_const(names)) {
        drawn += painter.paint(p, image.rect(), family, 12, {}, QStringLiteral("Abc"), Qt::black)
                     ? 1
                     : 0;
        most = std::max(most, painter.openFaces());
    }
    QCOMPARE(drawn, names.size());
    QCOMPARE(most, std::size_t(limit));
    QCOMPARE(painter.openFaces(), std::size_t(limit));
}

QTEST_MAIN(TstFaceCache)
#include "tst_face_cache.moc"
