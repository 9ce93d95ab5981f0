#include "typeset/face_pitch.h"
#include "typeset/family_facts.h"
#include "typeset/font_families.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <utime.h>

using typeset::FacePitch;
using typeset::FamilyFacts;
using typeset::FontFamilies;

// Monospace as the faces are: fontconfig leaves the spacing of a face with a few
// glyphs of other widths unset, so the face is read where it says nothing. The
// catalogue is the "Pitch" faces of tests/fixtures/make_narrowing_fixtures.py
// beside Debian's monospaced fonts.
class TstFacePitch : public QObject {
    Q_OBJECT
private slots:
    void monospaceAsTheFaceIs_data();
    void monospaceAsTheFaceIs();
    void monospaceOfAnInstalledCJKFace_data();
    void monospaceOfAnInstalledCJKFace();
    void onlyMonospaceReadsFacesAndEachOnce();
    void eachFileIsReadOnceUntilItChanges();
};

namespace {

void checkMonospace(const QString &family, bool monospace)
{
    auto families = std::make_shared<FontFamilies>();
    FamilyFacts facts(families, 16);
    const int found = facts.find(family);
    if (found < 0)
        QSKIP(qPrintable(QStringLiteral("cannot run here: %1 is not installed").arg(family)));
    QCOMPARE(facts.monospace(found), monospace);
}

QString pitchFont(const char *file)
{
    return qEnvironmentVariable("GLYPHORA_FIXTURES_DIR") + QStringLiteral("/pitch/fonts/") +
           QLatin1String(file);
}

} // namespace

void TstFacePitch::monospaceAsTheFaceIs_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("monospace");
    QTest::newRow("flagged fixed-pitch in post") << "Pitch Flagged" << true;
    QTest::newRow("PANOSE proportion monospaced") << "Pitch Panose" << true;
    QTest::newRow("one advance over printable ASCII") << "Pitch Even" << true;
    QTest::newRow("half-width Latin beside ideographs") << "Pitch CJK Like" << true;
    QTest::newRow("proportional") << "Pitch Proportional" << false;
    QTest::newRow("a PANOSE 9 that is not a proportion") << "Pitch Handwritten" << false;
    QTest::newRow("even digits alone") << "Pitch Digits" << false;
    QTest::newRow("Noto Sans Mono") << "Noto Sans Mono" << true;
    QTest::newRow("TeX Gyre Cursor") << "TeX Gyre Cursor" << true;
    QTest::newRow("WenQuanYi Micro Hei Mono") << "WenQuanYi Micro Hei Mono" << true;
    QTest::newRow("WenQuanYi Micro Hei") << "WenQuanYi Micro Hei" << false;
    QTest::newRow("DejaVu Sans Mono, which fontconfig measures") << "DejaVu Sans Mono" << true;
    QTest::newRow("DejaVu Sans") << "DejaVu Sans" << false;
    QTest::newRow("Noto Sans") << "Noto Sans" << false;
}

void TstFacePitch::monospaceAsTheFaceIs()
{
    QFETCH(QString, family);
    QFETCH(bool, monospace);
    checkMonospace(family, monospace);
}

// fonts-noto-cjk is 56 MB to fetch, so the tests do not install it; "Pitch CJK
// Like" stands for it there.
void TstFacePitch::monospaceOfAnInstalledCJKFace_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("monospace");
    QTest::newRow("Noto Sans Mono CJK SC") << "Noto Sans Mono CJK SC" << true;
    QTest::newRow("Noto Sans CJK SC") << "Noto Sans CJK SC" << false;
}

void TstFacePitch::monospaceOfAnInstalledCJKFace()
{
    QFETCH(QString, family);
    QFETCH(bool, monospace);
    checkMonospace(family, monospace);
}

// Nothing opens a face before Monospace is asked, and a face read once is kept
// for the run, however often the facts are made again.
void TstFacePitch::onlyMonospaceReadsFacesAndEachOnce()
{
    auto families = std::make_shared<FontFamilies>();
    const QStringList names = families->names();
    QVERIFY(names.contains(QStringLiteral("Pitch Even")));
    FacePitch &pitch = FacePitch::ofTheRun();
    const int before = pitch.facesRead();
    {
        FamilyFacts facts(families, 16);
        for (const QString &name : names) {
            const int family = facts.find(name);
            facts.realItalic(family);
            facts.variable(family);
            facts.colour(family, false, false);
            facts.writingSystems(family);
            facts.faceFile(family, false, false);
        }
        QCOMPARE(pitch.facesRead(), before);
        QElapsedTimer clock;
        clock.start();
        int monospaced = 0;
        for (const QString &name : names)
            monospaced += facts.monospace(facts.find(name)) ? 1 : 0;
        qInfo("%d of %lld families monospaced, %d faces read in %lld ms", monospaced,
              qlonglong(names.size()), pitch.facesRead() - before, clock.elapsed());
        QVERIFY(monospaced > 0);
    }
    const int read = pitch.facesRead() - before;
    // DejaVu Sans Mono's spacing comes from fontconfig; the generated faces have none.
    QVERIFY2(read >= 7 && read < names.size(), qPrintable(QString::number(read)));

    FamilyFacts again(families, 16);
    for (const QString &name : names)
        again.monospace(again.find(name));
    QCOMPARE(pitch.facesRead() - before, read);
}

void TstFacePitch::eachFileIsReadOnceUntilItChanges()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("face.ttf"));
    QVERIFY(QFile::copy(pitchFont("Even.ttf"), path));
    const QByteArray file = QFile::encodeName(path);
    FacePitch pitch;

    QVERIFY(pitch.fixedPitch(file, 0));
    QVERIFY(pitch.fixedPitch(file, 0));
    QCOMPARE(pitch.facesRead(), 1);

    // Another face in its place, of another size and time.
    QVERIFY(QFile::remove(path));
    QVERIFY(QFile::copy(pitchFont("Proportional.ttf"), path));
    const struct utimbuf later {
        0, 1000000
    };
    QCOMPARE(utime(file.constData(), &later), 0);
    QVERIFY(!pitch.fixedPitch(file, 0));
    QCOMPARE(pitch.facesRead(), 2);

    // A face that does not open is remembered too.
    QVERIFY(!pitch.fixedPitch(file, 5));
    QVERIFY(!pitch.fixedPitch(file, 5));
    QCOMPARE(pitch.facesRead(), 3);

    // A file that is gone is not read at all.
    QVERIFY(!pitch.fixedPitch(file + ".gone", 0));
    QCOMPARE(pitch.facesRead(), 3);
}

QTEST_MAIN(TstFacePitch)
#include "tst_face_pitch.moc"
