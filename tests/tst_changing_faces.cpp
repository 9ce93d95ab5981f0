/*
 * Draws from font files that are cut, emptied, removed or replaced while they are open, and checks
 * that the program neither crashes nor hangs nor keeps using the stale face. Each test works on
 * copies in a temporary folder, with a fontconfig file that lists that folder alone. The usual
 * order is to draw once so the face is open, change the file, then draw again. The slots ending in
 * _data supply the rows for the test of the same name.
 */
#include "cannot_run_here.h"
#include "rows/row_sample_painter.h"
#include "typeset/face_cache.h"
#include "typeset/open_face.h"
#include "typeset/sample_painter.h"

#include "test_support.h"

#include <QFile>
#include <QFontDatabase>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace typeset;

// A font file rewritten, cut short or removed while the program has it open.
class TstChangingFaces : public QObject {
    Q_OBJECT
private slots:
    void redrawAfterTheFileChanged_data();
    void redrawAfterTheFileChanged();
    void glyphsOfAShortenedFileDoNotReadPastIt();
    void aFallbackFaceCutShortRedraws_data();
    void aFallbackFaceCutShortRedraws();
};

namespace {

// Fixed system paths; the tests skip where these files are absent.
const QString serif = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf");
const QString sans = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");

// Writes in place, as `cp new old` does: the same file, opened with O_TRUNC.
void overwrite(const QString &path, const QByteArray &data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(data), data.size());
}

// A file that can't be opened gives the same empty array as an empty file.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Something that is not a font file where the font was: reading a FIFO would wait
// for a writer, a socket or a device would never end.
void putInPlace(const QString &path, const QString &kind)
{
    // The old file goes first, because mkfifo, mkdir, bind and link all fail on a name that
    // exists.
    QVERIFY(QFile::remove(path));
    const QByteArray name = QFile::encodeName(path);
    if (kind == QLatin1String("fifo")) {
        QCOMPARE(mkfifo(name.constData(), 0600), 0);
    } else if (kind == QLatin1String("directory")) {
        QVERIFY(QDir().mkdir(path));
    } else if (kind == QLatin1String("socket")) {
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        // Strictly smaller leaves room for the closing zero, which the zeroed struct already
        // supplies.
        QVERIFY(size_t(name.size()) < sizeof address.sun_path);
        std::copy(name.cbegin(), name.cend(), address.sun_path);
        // Binding is what creates the socket's file, so a real socket is needed for a moment.
        const int listening = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        QVERIFY(listening >= 0);
        // The result is kept rather than checked at once, since a failing QVERIFY returns and
        // would leave the descriptor open.
        const bool bound =
            bind(listening, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0 &&
            listen(listening, 1) == 0;
        // The socket's name stays on disk once it is closed.
        ::close(listening);
        QVERIFY(bound);
    } else if (kind == QLatin1String("device")) {
        // A symbolic link to the device: opening the font's path follows it and reads zeros
        // without end.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else if (kind == QLatin1String("dangling")) {
        QVERIFY(QFile::link(path + QStringLiteral(".gone"), path));
    }
}

// A fontconfig configuration at `path` that shows the fonts of `folder` alone.
void writeConfiguration(const QString &path, const QString &folder)
{
    // The cache is put in the same folder, so fontconfig's cache for these fonts goes away with
    // the temporary directory.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig><dir>%1</dir>"
                              "<cachedir>%1/cache</cachedir></fontconfig>\n")
                   .arg(folder)
                   .toUtf8());
}

} // namespace

void TstChangingFaces::redrawAfterTheFileChanged_data()
{
    QTest::addColumn<QString>("change");
    // Tells whether the second draw after the change succeeds; the first one after it fails in
    // every row.
    QTest::addColumn<bool>("drawnLater");
    QTest::newRow("cut to a third") << QStringLiteral("third") << false;
    QTest::newRow("emptied") << QStringLiteral("empty") << false;
    QTest::newRow("removed") << QStringLiteral("remove") << false;
    // Another whole font written over it: opened afresh on the next draw.
    QTest::newRow("replaced in place") << QStringLiteral("replace") << true;
    // From here on the word is passed on as it stands to putInPlace, so it must match one of the
    // kinds there.
    QTest::newRow("a FIFO in its place") << QStringLiteral("fifo") << false;
    QTest::newRow("a directory in its place") << QStringLiteral("directory") << false;
    QTest::newRow("a socket in its place") << QStringLiteral("socket") << false;
    QTest::newRow("a device in its place") << QStringLiteral("device") << false;
    QTest::newRow("a dangling symlink in its place") << QStringLiteral("dangling") << false;
}

void TstChangingFaces::redrawAfterTheFileChanged()
{
    QFETCH(QString, change);
    QFETCH(bool, drawnLater);
    if (!QFile::exists(serif) || !QFile::exists(sans))
        GLYPHORA_CANNOT_RUN_HERE("DejaVu Serif and Sans are not installed");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString font = dir.filePath(QStringLiteral("Changing.ttf"));
    // The test damages this copy and leaves the installed font alone.
    QVERIFY(QFile::copy(serif, font));
    const QString conf = dir.filePath(QStringLiteral("fonts.conf"));
    // Written before the painter is built, whose family list comes from this configuration.
    writeConfiguration(conf, dir.path());
    SamplePainter painter(std::make_shared<FontFamilies>(conf));
    const QString family = QStringLiteral("DejaVu Serif");
    QVERIFY(painter.families().contains(family));

    // Each call starts from a fresh white image, so the ink counted belongs to that draw alone,
    // and ok is overwritten every time.
    const auto draw = [&](bool *ok) {
        QImage image(300, 30, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        *ok = painter.paint(p, image.rect(), family, 12, {}, QStringLiteral("Before and after"),
                            Qt::black);
        return image;
    };
    bool ok = false;
    QVERIFY(test::inkedPixels(draw(&ok)) > 100);
    QVERIFY(ok);
    // The face must really be open at this point, or the change below would not happen under an
    // open file.
    QCOMPARE(painter.openFaces(), std::size_t(1));

    if (change == QLatin1String("third"))
        overwrite(font, contentsOf(serif).left(QFileInfo(serif).size() / 3));
    else if (change == QLatin1String("empty"))
        overwrite(font, {});
    else if (change == QLatin1String("remove"))
        QVERIFY(QFile::remove(font));
    else if (change == QLatin1String("replace"))
        overwrite(font, contentsOf(sans));
    else
        putInPlace(font, change);

    // The face that changed is closed and not drawn: the caller draws its template face.
    QCOMPARE(test::inkedPixels(draw(&ok)), 0);
    // Read only after the draw above, which sets it.
    QVERIFY(!ok);
    QCOMPARE(painter.openFaces(), std::size_t(0));
    // The request still names DejaVu Serif. In the replaced case the path now holds DejaVu Sans,
    // and the draw must open that and leave ink; in the others nothing is drawn and no face stays
    // open.
    const QImage later = draw(&ok);
    QCOMPARE(ok, drawnLater);
    QCOMPARE(test::inkedPixels(later) > 100, drawnLater);
    QCOMPARE(painter.openFaces(), std::size_t(drawnLater ? 1 : 0));
}

void TstChangingFaces::glyphsOfAShortenedFileDoNotReadPastIt()
{
    if (!QFile::exists(serif))
        GLYPHORA_CANNOT_RUN_HERE("DejaVu Serif is not installed");
    QTemporaryDir dir;
    const QString font = dir.filePath(QStringLiteral("Shortened.ttf"));
    QVERIFY(QFile::copy(serif, font));
    // QFile::copy carries over the source's permissions, so a read-only font would give a copy
    // that overwrite() can't open.
    QFile::setPermissions(font, QFile::ReadOwner | QFile::WriteOwner);
    FaceCache cache(4);
    FaceChoice choice;
    choice.file = QFile::encodeName(font);
    OpenFace *face = cache.face(choice, 16);
    QVERIFY(face);
    // One glyph is read while the file is whole, which shows that the empty images counted later
    // come from the cut.
    const GlyphImage &before = face->glyph(36, 0);
    QVERIFY(!before.image.isNull());

    // Cut under the open face: FreeType's own reader would have mapped the file and
    // died of SIGBUS here; reading by descriptor gives short reads instead.
    overwrite(font, contentsOf(serif).left(4096));
    // The open face itself notices that its file is no longer the one it opened.
    QVERIFY(!face->unchanged());
    int missing = 0;
    // Asks for 599 glyphs with only 4096 bytes of the file left. More than 400 must come back
    // without an image; the margin allows for glyphs that can still be answered, such as number
    // 36, drawn before the cut.
    for (unsigned index = 1; index < 600; ++index)
        missing += face->glyph(index, 0).image.isNull() ? 1 : 0;
    QVERIFY(missing > 400);
    // Asking the cache again for the same choice gives null rather than the face it handed out
    // before.
    QVERIFY(!cache.face(choice, 16));
}

void TstChangingFaces::aFallbackFaceCutShortRedraws_data()
{
    // The part of the fallback's file that is kept. A share of 0.0 leaves an empty file.
    QTest::addColumn<double>("share");
    QTest::newRow("to a half") << 0.5;
    QTest::newRow("to its first bytes") << 0.0;
}

void TstChangingFaces::aFallbackFaceCutShortRedraws()
{
    QFETCH(double, share);
    // If the variable is unset the path starts at /many, is not found, and the test skips.
    const QString generated =
        qEnvironmentVariable("GLYPHORA_FIXTURES_DIR") + QStringLiteral("/many/fonts/many00000.ttf");
    if (!QFile::exists(serif) || !QFile::exists(generated))
        GLYPHORA_CANNOT_RUN_HERE("DejaVu Serif or the generated families are not there");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString own = dir.filePath(QStringLiteral("Own.ttf"));
    const QString fallback = dir.filePath(QStringLiteral("Fallback.ttf"));
    QVERIFY(QFile::copy(serif, own));
    QVERIFY(QFile::copy(generated, fallback));
    // Made writable for the same reason as in the test above: overwrite() must be able to open it
    // later.
    QFile::setPermissions(fallback, QFile::ReadOwner | QFile::WriteOwner);
    const QString conf = dir.filePath(QStringLiteral("fonts.conf"));
    writeConfiguration(conf, dir.path());
    // Qt must know the fallback's file too, to draw it the way it would have.
    const int added = QFontDatabase::addApplicationFont(fallback);
    // addApplicationFont returns -1 for a font it can't load.
    QVERIFY(added >= 0);
    const QString fallbackFamily = QFontDatabase::applicationFontFamilies(added).value(0);
    SamplePainter engine(std::make_shared<FontFamilies>(conf));
    QVERIFY(engine.families().contains(fallbackFamily));
    const rows::RowSamplePainter rowPainter(engine);
    // Cut after the engine has listed its families but before anything is drawn, so the row's own
    // family is known yet its face can't be used and the row must turn to the fallback.
    overwrite(own, contentsOf(serif).left(QFileInfo(serif).size() / 3));

    const QString ownFamily = QStringLiteral("DejaVu Serif");
    const QFont font(fallbackFamily, 12);
    // Asks for the damaged family, with the fallback given as the row's font.
    const auto drawRow = [&](const QString &text) {
        QImage image(300, 30, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        rowPainter.paint(p, image.rect(), {text, text, ownFamily, font, Qt::black, Qt::AlignLeft});
        return image;
    };
    const QImage before = drawRow(QStringLiteral("Before"));
    QVERIFY(test::inkedPixels(before) > 50);
    // Same size and format as the row's picture, since images are compared whole.
    QImage inFallback(before.size(), before.format());
    inFallback.fill(Qt::white);
    QPainter p(&inFallback);
    QVERIFY(engine.paint(p, inFallback.rect(), fallbackFamily, 12, {}, QStringLiteral("Before"),
                         Qt::black));
    // Painting must be finished before the image is compared.
    p.end();
    // Equal to the last pixel: the row drew the fallback through the engine, exactly as a direct
    // request for that family does.
    QCOMPARE(before, inFallback);

    // Rewritten in place while drawn from: a mapping of it would now end past the file.
    overwrite(fallback, contentsOf(generated).left(qsizetype(QFileInfo(generated).size() * share)));
    // New letters call for glyphs the first draw did not need. What gets drawn is left open; the
    // point is that the call returns instead of dying on the shortened file.
    const QImage after = drawRow(QStringLiteral("After, with other letters"));
    QCOMPARE(after.size(), before.size());
    QFontDatabase::removeApplicationFont(added);
}

// The class is declared in this source file, so its generated meta-object code has to be included
// here as well.
QTEST_MAIN(TstChangingFaces)
#include "tst_changing_faces.moc"
