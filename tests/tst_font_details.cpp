/*
 * Tests how a family's font files are read into FamilyDetails and how windows::FontDetailsWindow
 * shows them. The reading tests load FontFamilies from one fontconfig file, call readFamilyDetails
 * and hold the result against written expectations and, for some fonts, against what fontTools
 * reads in a separate process. The window tests wrap the families in a SamplePainter, open the
 * window and find its parts by object name, so renaming a widget breaks them. Two further tests
 * measure where windows land on the screen in both layout directions. The layout direction belongs
 * to the whole application, so those tests restore it with a scope guard.
 */
#include "cannot_run_here.h"
#include "platform/command_button.h"
#include "platform/label.h"
#include "platform/picture_box.h"
#include "platform/settings.h"
#include "platform/text_box.h"
#include "test_support.h"

#include "platform/window_placement.h"
#include "typeset/font_details.h"
#include "typeset/font_families.h"
#include "typeset/sample_painter.h"
#include "windows/font_details_window.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using typeset::FaceDetails;
using typeset::FamilyDetails;
using typeset::FontFamilies;

class TstFontDetails : public QObject {
    Q_OBJECT
private slots:
    void readsWhatTheFileSays_data();
    void readsWhatTheFileSays();
    void aDamagedFileSaysWhatWentWrong_data();
    void aDamagedFileSaysWhatWentWrong();
    void everyFieldCanBeSelectedAndCopied_data();
    void everyFieldCanBeSelectedAndCopied();
    void theWaterfallDrawsEverySize();
    void escapeClosesTheOnlyWindow();
    void manyFacesShowAPageAtATime();
    void invisibleCharactersShowAsWhatTheyAre_data();
    void invisibleCharactersShowAsWhatTheyAre();
    void listsEveryFileOfAFaceInstalledTwice_data();
    void listsEveryFileOfAFaceInstalledTwice();
    void everyWindowFitsTheScreen_data();
    void everyWindowFitsTheScreen();
    void rightToLeftPlacesTheMirrorImage_data();
    void rightToLeftPlacesTheMirrorImage();

private:
    static QString fixtures(const QString &config);
    static QJsonObject fontToolsFacts(const FaceDetails &face);
    static const FaceDetails *faceOf(const FamilyDetails &details, const QString &file, int index);
};

// Gives the full path of a fixture configuration, or an empty string where the file does not
// exist. Callers take the empty string as the sign to stop without judging anything.
QString TstFontDetails::fixtures(const QString &config)
{
    const QString path = qEnvironmentVariable("GLYPHORA_FIXTURES_DIR") + QLatin1Char('/') + config;
    return QFile::exists(path) ? path : QString();
}

// What fontTools reads of the same face, to hold ours against.
QJsonObject TstFontDetails::fontToolsFacts(const FaceDetails &face)
{
    QProcess python;
    // The face index goes along with the file, so the second face of a collection is held against
    // itself and not against the first.
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(GLYPHORA_SOURCE_DIR "/tests/fixtures/read_face_facts.py"),
                  face.file, QString::number(face.index)});
    // QVERIFY returns without a value and cannot be used in a function that returns one. qFatal
    // ends the whole test program instead, with the script's own error text.
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        qFatal("fontTools could not read %s: %s", qPrintable(face.file),
               python.readAllStandardError().constData());
    // Output that is not JSON gives an empty object, whose numbers read as 0. The caller has
    // already seen a glyph count above 0, so its first comparison then fails.
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

// The result points into details.faces, so it holds only while the caller's details live
// unchanged. It is null if no face matches.
const FaceDetails *TstFontDetails::faceOf(const FamilyDetails &details, const QString &file,
                                          int index)
{
    for (const FaceDetails &face : details.faces) {
        // The names passed in start with a slash, so "/Accents.ttf" cannot match a file called
        // OtherAccents.ttf. The index tells apart the faces of one collection.
        if (face.file.endsWith(file) && face.index == index)
            return &face;
    }
    return nullptr;
}

// Keeps the order of the tags, so comparing the result with the reference checks the order too.
QStringList tagTexts(const std::vector<typeset::Tag> &tags)
{
    QStringList texts;
    for (const typeset::Tag tag : tags)
        texts << typeset::tagText(tag);
    return texts;
}

// A key missing from the reference reads as an empty list, so it matches only a face that has none
// either.
QStringList strings(const QJsonValue &list)
{
    QStringList texts;
    for (const QJsonValue &value : list.toArray())
        texts << value.toString();
    return texts;
}

void TstFontDetails::readsWhatTheFileSays_data()
{
    QTest::addColumn<QString>("config");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("index");
    // How many faces the family shows; -1 where that is the system's business.
    QTest::addColumn<int>("faces");
    QTest::addColumn<QString>("format");
    // Checked against fontTools where it reads the format.
    QTest::addColumn<bool>("sfnt");
    // One entry for each axis, as tag, name, minimum, default and maximum, joined by "; ". Empty
    // means the face must have no axes.
    QTest::addColumn<QString>("axes");
    QTest::addColumn<QStringList>("someFeatures");
    QTest::addColumn<QString>("someLanguage");
    // A regular expression looked for in the joined problems. Empty means that the face must
    // report none.
    QTest::addColumn<QString>("problem");

    QTest::newRow("DejaVu Sans") << "faces/fonts.conf"
                                 << "DejaVu Sans"
                                 << "/DejaVuSans.ttf" << 0 << -1 << "TrueType" << true << ""
                                 << QStringList{"kern", "liga", "mark"} << "ru"
                                 << "";
    QTest::newRow("variable") << "faces/fonts.conf"
                              << "Glyphora Axes"
                              << "/GlyphoraAxes.ttf" << 0 << 1 << "TrueType, variable" << true
                              << "wght Weight 100 400 900; wdth Width 75 100 125" << QStringList{}
                              << ""
                              << "";
    QTest::newRow("variable, two instances")
        << "faces/fonts.conf"
        << "Glyphora Variable"
        << "/GlyphoraVariable.ttf" << 0 << 1 << "TrueType, variable" << true
        << "wght Weight 100 400 900" << QStringList{} << ""
        << "";
    QTest::newRow("features") << "faces/fonts.conf"
                              << "Glyphora Features"
                              << "/GlyphoraFeatures.ttf" << 0 << 1 << "TrueType" << true << ""
                              << QStringList{"c2sc", "onum", "smcp", "ss01"} << ""
                              << "";
    // This row and the next read the same file and differ only in the index, which shows that each
    // face of a collection is reached.
    QTest::newRow("collection, first face")
        << "details/fonts.conf"
        << "Glyphora Pair"
        << "/GlyphoraPair.ttc" << 0 << 2 << "TrueType" << true << "" << QStringList{} << ""
        << "";
    QTest::newRow("collection, second face")
        << "details/fonts.conf"
        << "Glyphora Pair"
        << "/GlyphoraPair.ttc" << 1 << 2 << "TrueType" << true << "" << QStringList{} << ""
        << "";
    // The index is a place in the file and the count is of the family's faces: this family has one
    // face, and that is number 1 in its collection.
    QTest::newRow("installed collection")
        << "faces/fonts.conf"
        << "WenQuanYi Micro Hei Mono"
        << "/wqy-microhei.ttc" << 1 << 1 << "TrueType" << true << "" << QStringList{} << "zh-cn"
        << "";
    QTest::newRow("Mac Roman names")
        << "details/fonts.conf"
        << "Glyphora Mac Names"
        << "/MacNames.ttf" << 0 << 1 << "TrueType" << true << "" << QStringList{} << ""
        << "";
    QTest::newRow("UTF-16 names") << "details/fonts.conf"
                                  << "Glyphora Accents"
                                  << "/Accents.ttf" << 0 << 1 << "TrueType" << true << ""
                                  << QStringList{} << ""
                                  << "";
    // Not an sfnt file, so the test stops before the comparison with fontTools.
    QTest::newRow("Type 1") << "faces/fonts.conf"
                            << "C059"
                            << "/C059-Roman.t1" << 0 << 4 << "Type 1" << false << ""
                            << QStringList{} << ""
                            << "";
    QTest::newRow("bitmap") << "faces/fonts.conf"
                            << "Glyphora Bitmap"
                            << "/GlyphoraBitmap.pcf" << 0 << 1 << "Bitmap (PCF)" << false << ""
                            << QStringList{} << ""
                            << "";
    // fontconfig names it after its file: its name table lies past the cut,
    // which FreeType reads only when asked.
    QTest::newRow("truncated") << "truncated/fonts.conf"
                               << "GlyphoraTruncated"
                               << "/GlyphoraTruncated.ttf" << 0 << 1 << "TrueType" << false << ""
                               << QStringList{} << ""
                               << "cut short: .*name";
    // The file still opens and its glyphs are still counted, although the data of the glyf table
    // is cut. The problem has to name that table.
    QTest::newRow("cut glyphs") << "cut-glyphs/fonts.conf"
                                << "Glyphora Cut Glyphs"
                                << "/GlyphoraCutGlyphs.ttf" << 0 << 1 << "TrueType" << false << ""
                                << QStringList{} << ""
                                << "cut short: .*glyf";
}

void TstFontDetails::readsWhatTheFileSays()
{
    QFETCH(QString, config);
    QFETCH(QString, family);
    QFETCH(QString, file);
    QFETCH(int, index);
    QFETCH(int, faces);
    QFETCH(QString, format);
    QFETCH(bool, sfnt);
    QFETCH(QString, axes);
    QFETCH(QStringList, someFeatures);
    QFETCH(QString, someLanguage);
    QFETCH(QString, problem);
    const QString path = fixtures(config);
    if (path.isEmpty())
        GLYPHORA_CANNOT_RUN_HERE("the font fixtures are not made");
    // Only what this configuration lists is seen, so the face counts in the rows do not depend on
    // the fonts of the machine, save where a row says -1.
    const FontFamilies families(path);
    if (!families.contains(family))
        GLYPHORA_CANNOT_RUN_HERE((family + " is not installed here").toUtf8());
    const FamilyDetails details = typeset::readFamilyDetails(families, family);
    QCOMPARE(details.family, family);
    if (faces >= 0)
        QCOMPARE(int(details.faces.size()), faces);
    const FaceDetails *face = faceOf(details, file, index);
    // Stops here if the face is missing, as everything below dereferences it.
    QVERIFY2(face, qPrintable(file + " is not among the faces read"));
    QVERIFY(!face->style.isEmpty());
    QCOMPARE(face->format, format);
    // Nothing is counted in a file that does not open.
    QCOMPARE(face->glyphCount > 0, !format.isEmpty());
    // A sound file must report no problem at all, so a needless warning fails as well as a missing
    // one.
    if (problem.isEmpty())
        QVERIFY2(face->problems.isEmpty(), qPrintable(face->problems.join('\n')));
    else
        QVERIFY2(face->problems.join('\n').contains(QRegularExpression(problem)),
                 qPrintable(face->problems.join('\n')));

    QStringList axesRead;
    // The tag and the name are put in by one call, so a percent sign in a font's axis name is not
    // taken for a placeholder. The numbers follow one by one: "wght Weight 100 400 900".
    for (const FaceDetails::Axis &axis : face->axes)
        axesRead << QStringLiteral("%1 %2 %3 %4 %5")
                        .arg(typeset::tagText(axis.tag), axis.name)
                        .arg(axis.minimum)
                        .arg(axis.defaultValue)
                        .arg(axis.maximum);
    QCOMPARE(axesRead.join("; "), axes);
    // Only some features are named in the row, as the full list is held against fontTools further
    // down.
    for (const QString &feature : someFeatures)
        QVERIFY2(tagTexts(face->features).contains(feature), qPrintable(feature));
    if (!someLanguage.isEmpty())
        QVERIFY2(face->languages.contains(someLanguage), qPrintable(face->languages.join(' ')));
    QVERIFY(std::is_sorted(face->languages.begin(), face->languages.end()));

    if (!sfnt)
        return;
    const QJsonObject reference = fontToolsFacts(*face);
    QCOMPARE(face->glyphCount, reference["glyphs"].toInt());
    // Compared as whole lists, so an extra tag, a missing one or another order fails.
    QCOMPARE(tagTexts(face->scripts), strings(reference["scripts"]));
    QCOMPARE(tagTexts(face->features), strings(reference["features"]));
    QCOMPARE(face->instances, strings(reference["instances"]));
    QCOMPARE(face->version, reference["version"].toString());
    // A manufacturer of ours is let pass where fontTools finds none; where it finds one, the two
    // must agree.
    if (!reference["manufacturer"].toString().isEmpty())
        QCOMPARE(face->manufacturer, reference["manufacturer"].toString());
    QCOMPARE(face->designer, reference["designer"].toString());
    QCOMPARE(face->licence, reference["licence"].toString());
    const QJsonArray referenceAxes = reference["axes"].toArray();
    // The sizes are compared first, so the loop below cannot index past the axes that were read.
    QCOMPARE(qsizetype(face->axes.size()), referenceAxes.size());
    for (qsizetype i = 0; i < referenceAxes.size(); ++i) {
        // The script writes an axis as an array of tag, minimum, default and maximum, in that
        // order.
        const QJsonArray axis = referenceAxes[i].toArray();
        QCOMPARE(typeset::tagText(face->axes[std::size_t(i)].tag), axis[0].toString());
        QCOMPARE(face->axes[std::size_t(i)].minimum, axis[1].toDouble());
        QCOMPARE(face->axes[std::size_t(i)].defaultValue, axis[2].toDouble());
        QCOMPARE(face->axes[std::size_t(i)].maximum, axis[3].toDouble());
    }
}

void TstFontDetails::aDamagedFileSaysWhatWentWrong_data()
{
    // A keyword the test turns into a change to the file; "emptied" has no branch of its own
    // there.
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<bool>("glyphsRead");
    QTest::newRow("removed") << "removed"
                             << "could not be read: No such file" << false;
    QTest::newRow("emptied") << "emptied"
                             << "could not be read" << false;
    QTest::newRow("not a font") << "text"
                                << "could not be opened as a font" << false;
    QTest::newRow("cut in half") << "half"
                                 << "could not be opened as a font" << false;
    // Losing the last 1000 bytes harms the table at the end of the file but not the glyph count,
    // so this is the one row where glyphs are still read.
    QTest::newRow("last table cut") << "end"
                                    << "cut short: .*prep" << true;
}

// The file changed after fontconfig listed it, as when a package is removed
// while the program runs.
void TstFontDetails::aDamagedFileSaysWhatWentWrong()
{
    QFETCH(QString, damage);
    QFETCH(QString, problem);
    QFETCH(bool, glyphsRead);
    const QString source = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf");
    if (!QFile::exists(source))
        GLYPHORA_CANNOT_RUN_HERE("DejaVu Serif is not installed");
    // The folder holds the font, the configuration and fontconfig's cache. It goes with the test,
    // so the damaged copy never reaches the installed fonts.
    QTemporaryDir dir;
    const QString font = dir.filePath("Serif.ttf");
    QVERIFY(QFile::copy(source, font));
    QFile config(dir.filePath("fonts.conf"));
    QVERIFY(config.open(QIODevice::WriteOnly));
    // Both uses of %1 take the same path. Only this folder is listed, so the family has exactly
    // the one face counted below.
    config.write(QStringLiteral("<?xml version=\"1.0\"?><fontconfig><dir>%1</dir>"
                                "<cachedir>%1/cache</cachedir></fontconfig>")
                     .arg(dir.path())
                     .toUtf8());
    config.close();
    // The families have to be listed while the file is still whole: the damage comes after, and
    // the old listing is what the reading then works from.
    const FontFamilies families(config.fileName());
    QVERIFY(families.contains("DejaVu Serif"));

    QFile file(font);
    if (damage == "removed") {
        QVERIFY(file.remove());
    } else {
        // The bytes are read before the file is opened again, because opening it with Truncate
        // empties it.
        const QByteArray whole = [&] {
            QFile read(font);
            return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
        }();
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // "emptied" matches no branch, and the truncation alone leaves a file of 0 bytes. The text
        // case writes 40 lines of 36 bytes, 1440 in all, so it fails for what it holds and not for
        // being empty.
        if (damage == "half")
            file.write(whole.left(whole.size() / 2));
        else if (damage == "end")
            file.write(whole.left(whole.size() - 1000));
        else if (damage == "text")
            file.write(QByteArray("This is not a font, only some text.\n").repeated(40));
        // Closing flushes what was written, so the reading below sees the damaged file in full.
        file.close();
    }
    const FamilyDetails details = typeset::readFamilyDetails(families, "DejaVu Serif");
    // The face stays in the list although its file is damaged or gone; the trouble is told in its
    // problems.
    QCOMPARE(details.faces.size(), std::size_t(1));
    const FaceDetails &face = details.faces[0];
    QCOMPARE(face.file, font);
    // The style is known even when the file was removed, so it has to come from the listing made
    // earlier.
    QCOMPARE(face.style, QStringLiteral("Book"));
    QVERIFY2(face.problems.join('\n').contains(QRegularExpression(problem)),
             qPrintable(face.problems.join('\n')));
    QCOMPARE(face.glyphCount > 0, glyphsRead);
}

void TstFontDetails::everyFieldCanBeSelectedAndCopied_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("someField");
    QTest::addColumn<QString>("itSays");
    QTest::newRow("variable") << "Glyphora Axes"
                              << "axes"
                              << "Weight (wght): 100 to 900, default 400";
    // A licence as long as DejaVu's goes in a box of its own.
    QTest::newRow("long licence") << "DejaVu Sans"
                                  << "licence"
                                  << "Bitstream Vera Fonts Copyright";
}

// Fields are labels or, for long texts, read-only boxes: either way a person can
// reach each with the keyboard, select it all and copy it.
void TstFontDetails::everyFieldCanBeSelectedAndCopied()
{
    QFETCH(QString, family);
    QFETCH(QString, someField);
    QFETCH(QString, itSays);
    const QString path = fixtures("faces/fonts.conf");
    if (path.isEmpty())
        GLYPHORA_CANNOT_RUN_HERE("the font fixtures are not made");
    typeset::SamplePainter engine(std::make_shared<FontFamilies>(path));
    QWidget main;
    // Three points larger than the usual font, so a field that kept a font of its own would differ
    // in the comparison below. It is set before the window is made.
    QFont interface = QApplication::font();
    interface.setPointSizeF(interface.pointSizeF() + 3);
    QApplication::setFont(interface);
    // The window becomes a child of main. As main is declared after the engine, it goes first and
    // takes the window with it while the engine still exists.
    auto *window = windows::showFontDetails(&main, engine, family, "Hamburgefonstiv");
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->windowTitle(), "Font Details: " + family);

    // Anchored at both ends, so that widgets whose names merely contain one of these words are
    // left out.
    const QRegularExpression names("^(family|style|file|format|version|manufacturer|designer|"
                                   "licence|glyphs|languages|scripts|features|axes|instances)$");
    const QList<QWidget *> fields = window->findChildren<QWidget *>(names);
    QVERIFY(fields.size() >= 7);
    bool found = false;
    for (QWidget *field : fields) {
        const auto *label = qobject_cast<QLabel *>(field);
        const auto *box = qobject_cast<QPlainTextEdit *>(field);
        QVERIFY2(label || box, qPrintable(field->objectName()));
        const QString text = label ? label->text() : box->toPlainText();
        // Plain text shows markup in a font's name or licence as it is written, where a label left
        // to guess could render it.
        if (label)
            QCOMPARE(label->textFormat(), Qt::PlainText);
        else
            QVERIFY(box->isReadOnly());
        QVERIFY2(!field->accessibleName().isEmpty(), qPrintable(field->objectName()));
        QCOMPARE(field->font(), interface);
        // Tab has to reach the field, or a person without a mouse could not copy it.
        QVERIFY(field->focusPolicy() & Qt::TabFocus);
        // Cleared for each field, so that a copy that did nothing is not taken for success because
        // of the text from the field before.
        QApplication::clipboard()->clear();
        field->setFocus();
        // From the start to the end with the keyboard alone, as a person would.
        QTest::keyClick(field, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), text);
        // Set once a field with the wanted name holds the wanted text. Fields repeat for each face
        // of a family, so one match among them is enough.
        found = found || (field->objectName() == someField && text.contains(itSays));
    }
    QVERIFY2(found, qPrintable(someField));
    // The application font is shared by the whole program, and tests that follow would otherwise
    // open their windows with the larger one.
    QApplication::setFont(QFont());
}

void TstFontDetails::theWaterfallDrawsEverySize()
{
    const QString path = fixtures("faces/fonts.conf");
    if (path.isEmpty())
        GLYPHORA_CANNOT_RUN_HERE("the font fixtures are not made");
    typeset::SamplePainter engine(std::make_shared<FontFamilies>(path));
    QWidget main;
    auto *window = windows::showFontDetails(&main, engine, "DejaVu Sans", "Hamburgefonstiv");
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *waterfall = test::control<windows::FontDetailsWaterfall>(*window, "waterfall");
    // At its full size the widget draws each line whole, whatever part of it the window has room
    // for.
    waterfall->resize(waterfall->sizeHint());
    const QImage drawn = waterfall->grab().toImage();
    const qreal ratio = drawn.devicePixelRatio();
    int previous = 0;
    for (int line = 0; line < windows::FontDetailsWaterfall::kLines; ++line) {
        const QRect sample = waterfall->sampleRect(line);
        // sampleRect() counts in logical pixels and the image in device pixels. At a ratio of 2, a
        // rectangle at 10,40 of 300 by 20 is cut out at 20,80 with 600 by 40.
        const QImage drawnLine = drawn.copy(QRect(sample.topLeft() * ratio, sample.size() * ratio));
        // The first line is compared with 0, so it has to draw something; from then on a blank or
        // clipped line has too little ink and fails.
        const int ink = test::inkedPixels(drawnLine);
        // Each size larger than the last draws more ink.
        QVERIFY2(ink > previous, qPrintable(QStringLiteral("%1 pt: %2 pixels after %3")
                                                .arg(windows::FontDetailsWaterfall::kSizes[line])
                                                .arg(ink)
                                                .arg(previous)));
        previous = ink;
    }
}

void TstFontDetails::escapeClosesTheOnlyWindow()
{
    const QString path = fixtures("faces/fonts.conf");
    if (path.isEmpty())
        GLYPHORA_CANNOT_RUN_HERE("the font fixtures are not made");
    typeset::SamplePainter engine(std::make_shared<FontFamilies>(path));
    QWidget main;
    // A QPointer turns null when its widget is deleted, so the checks below can ask about a window
    // that is gone.
    QPointer<QWidget> first = windows::showFontDetails(&main, engine, "DejaVu Sans", "Sample");
    QPointer<QWidget> second =
        windows::showFontDetails(&main, engine, "Glyphora Features", "Sample");
    // A widget given to deleteLater() goes only when this event is delivered. It is sent by hand,
    // as the test has not returned to an event loop that would do so.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
    // Opening the details again replaces the window: there is one, and it is the newer.
    QCOMPARE(main.findChildren<windows::FontDetailsWindow *>().size(), 1);
    QCOMPARE(main.findChild<QWidget *>("fontDetails"), second.data());
    QVERIFY(QTest::qWaitForWindowExposed(second));

    // Escape is sent to a field inside the window, so it has to take effect from wherever the
    // focus is and not only on the window itself.
    QLabel *style = test::control<QLabel>(*second, "style");
    style->setFocus();
    QTest::keyClick(style, Qt::Key_Escape);
    // Hidden at once, but deleted only when the deferred event is delivered on the next line.
    QVERIFY(!second->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!second);
}

// A collection of 10,000 faces that share one table directory, 460 KB, as a
// hostile download might be. Measured as the fixture ran here, on a loaded
// machine: making it 1.5 s and fontconfig's first scan 2.5 s; reading a page
// of faces 0.04 s and opening the window 0.2 s; the whole test 4.7 s and 73 MB
// at most. A section for every face took over a minute and 2 GB.
void TstFontDetails::manyFacesShowAPageAtATime()
{
    constexpr int kFaces = 10000;
    QTemporaryDir dir;
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(GLYPHORA_SOURCE_DIR "/tests/fixtures/make_many_faces.py"),
                  dir.path(), QString::number(kFaces)});
    // Not finishing within a minute fails the test, while a script that ends with an error only
    // skips it.
    QVERIFY(python.waitForFinished(60000));
    if (python.exitCode() != 0)
        QSKIP(qPrintable("fontTools could not make the collection: " +
                         QString::fromLocal8Bit(python.readAllStandardError())));
    auto families = std::make_shared<FontFamilies>(dir.filePath(QStringLiteral("fonts.conf")));
    const QString family = QStringLiteral("Glyphora Many");
    QVERIFY(families->contains(family));
    typeset::SamplePainter engine(families);

    // The last argument is the first face to read, counted from 0.
    const FamilyDetails read = typeset::readFamilyDetails(*families, family, 100);
    // The count is of the whole family, while the faces held are one page of it. The window needs
    // both to say which part it shows.
    QCOMPARE(read.faceCount, kFaces);
    QCOMPARE(read.firstFace, 100);
    QCOMPARE(int(read.faces.size()), typeset::kFacesAPage);
    QCOMPARE(read.faces.front().index, 100);

    QWidget main;
    auto *window = windows::showFontDetails(&main, engine, family, "A");
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The digits keep out other widgets whose names begin with face, such as facePage.
    const QRegularExpression faceSection(QStringLiteral("^face\\d+$"));
    // Both helpers look the widgets up on each call, because turning a page replaces the sections
    // and an earlier result could point to deleted ones.
    auto page = [&] { return test::control<QLabel>(*window, "facePage")->text(); };
    auto sections = [&] { return window->findChildren<QGroupBox *>(faceSection); };
    auto *next = test::control<QPushButton>(*window, "nextFaces");
    // %L writes numbers in the default locale, with its grouping, so the expected text is built in
    // the same way and not spelled out.
    QCOMPARE(page(), QStringLiteral("%L1 to %L2 of %L3").arg(1).arg(20).arg(10000));
    QCOMPARE(sections().size(), typeset::kFacesAPage);
    QVERIFY(!test::control<QPushButton>(*window, "previousFaces")->isEnabled());
    // A page is 20 faces, so the limit is 800 labels however many faces the family has. A section
    // for each of the 10,000 would pass it by far.
    QVERIFY(window->findChildren<QLabel *>().size() < 40 * typeset::kFacesAPage);

    QTest::mouseClick(next, Qt::LeftButton);
    // Waits for the text, since the page need not have changed by the time the click returns.
    QTRY_COMPARE(page(), QStringLiteral("%L1 to %L2 of %L3").arg(21).arg(40).arg(10000));
    QCOMPARE(sections().size(), typeset::kFacesAPage);
    // Sections are numbered by the face's place in the family and not on the page: the second page
    // begins at face20, and face0 is gone.
    QVERIFY(window->findChild<QGroupBox *>(QStringLiteral("face20")));
    QVERIFY(!window->findChild<QGroupBox *>(QStringLiteral("face0")));
    QCOMPARE(sections().front()->findChild<QLabel *>(QStringLiteral("index"))->text(),
             QStringLiteral("20"));
    // The button pressed keeps the focus, so Space steps on.
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("nextFaces"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTRY_COMPARE(page(), QStringLiteral("%L1 to %L2 of %L3").arg(41).arg(60).arg(10000));

    // Takes the first face counted from 0, while the label counts from 1: 9995 shows as 9996, and
    // only five faces are left.
    window->showFaces(kFaces - 5);
    QCOMPARE(page(), QStringLiteral("%L1 to %L2 of %L3").arg(9996).arg(10000).arg(10000));
    QCOMPARE(sections().size(), 5);
    QVERIFY(!test::control<QPushButton>(*window, "nextFaces")->isEnabled());
    // Stepping back goes by a page from where the view is, not to a multiple of 20: from 9995 to
    // 9975, shown as 9976 to 9995.
    QTest::mouseClick(test::control<QPushButton>(*window, "previousFaces"), Qt::LeftButton);
    QTRY_COMPARE(page(), QStringLiteral("%L1 to %L2 of %L3").arg(9976).arg(9995).arg(10000));
}

void TstFontDetails::invisibleCharactersShowAsWhatTheyAre_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");

    // The character is replaced by its code point in brackets, where it stood, and the letters
    // around it are kept.
    QTest::newRow("right-to-left override")
        << QStringLiteral("Foundry\u202Eevil") << QStringLiteral("Foundry[U+202E]evil");
    QTest::newRow("override, popped")
        << QStringLiteral("a\u202Db\u202Cc") << QStringLiteral("a[U+202D]b[U+202C]c");
    QTest::newRow("embeddings") << QStringLiteral("\u202Ax\u202By")
                                << QStringLiteral("[U+202A]x[U+202B]y");
    QTest::newRow("isolates") << QStringLiteral("\u2066a\u2067b\u2068c\u2069")
                              << QStringLiteral("[U+2066]a[U+2067]b[U+2068]c[U+2069]");
    QTest::newRow("marks") << QStringLiteral("x\u200Ey\u200Fz\u061C")
                           << QStringLiteral("x[U+200E]y[U+200F]z[U+061C]");
    QTest::newRow("zero width space and BOM")
        << QStringLiteral("Zero\u200BWidth\uFEFF") << QStringLiteral("Zero[U+200B]Width[U+FEFF]");
    // This code point takes two UTF-16 units but must come out as a single mark, so the text
    // cannot be judged unit by unit.
    QTest::newRow("a tag character")
        << QStringLiteral("Flag\U000E0067") << QStringLiteral("Flag[U+E0067]");
    // Only the escape character itself is replaced. The "[31m" after it is ordinary text and
    // stays.
    QTest::newRow("an escape") << QStringLiteral("Red\x1b[31m")
                               << QStringLiteral("Red[U+001B][31m");
    // What text needs stays as it is.
    QTest::newRow("joiners") << QStringLiteral("👩\u200D💻 क्\u200Cष")
                             << QStringLiteral("👩\u200D💻 क्\u200Cष");
    QTest::newRow("Arabic and Hebrew")
        << QStringLiteral("خط عربي עברית") << QStringLiteral("خط عربي עברית");
    // Line breaks and tabs are control characters too, but they lay out long texts such as
    // licences and are left alone.
    QTest::newRow("lines and tabs")
        << QStringLiteral("one\ntwo\tthree") << QStringLiteral("one\ntwo\tthree");
}

// Every field shows the characters that draw nothing, so none can make a name
// read as another; the window's title too.
void TstFontDetails::invisibleCharactersShowAsWhatTheyAre()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    const QString path = fixtures("faces/fonts.conf");
    if (path.isEmpty())
        QSKIP("the font fixtures are not made");
    typeset::SamplePainter engine(std::make_shared<FontFamilies>(path));
    // The details are filled in by hand, so a name can hold any characters without a font file
    // that carries them.
    FamilyDetails details;
    details.family = name;
    FaceDetails face;
    face.style = name;
    face.file = QStringLiteral("/fonts/") + name;
    face.format = QStringLiteral("TrueType");
    face.version = name;
    face.manufacturer = name;
    face.designer = name;
    // Long enough to go in a box of its own.
    face.licence = name + QString(500, u'.');
    face.instances = QStringList{name};
    face.problems = QStringList{name};
    // push_back copies the face, so it comes after the fields are filled. The count is set to
    // match by hand, as no reading did it.
    details.faces.push_back(face);
    details.faceCount = 1;
    QWidget main;
    // Built on the stack with main as its parent. Being declared later it is destroyed first and
    // leaves main's children, so main does not delete it a second time.
    windows::FontDetailsWindow window(&main, engine, details, "Sample");
    QCOMPARE(window.windowTitle(), "Font Details: " + shown);
    QCOMPARE(window.findChild<QGroupBox *>(QStringLiteral("face0"))->title(), shown);
    for (const char *field : {"family", "style", "file", "version", "manufacturer", "designer",
                              "instances", "problems"}) {
        const QLabel *label = test::control<QLabel>(window, field);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        // Takes what follows the last slash: "/fonts/" is dropped from the file's path, and the
        // other fields, which have no slash here, are compared whole.
        QCOMPARE(label->text().section(u'/', -1), shown);
    }
    QCOMPARE(test::control<QPlainTextEdit>(window, "licence")->toPlainText(),
             shown + QString(500, u'.'));
}

void TstFontDetails::everyWindowFitsTheScreen_data()
{
    // The shortcut that opens the window. It is empty for the colour dialog, which is opened by a
    // click instead.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("Type Settings") << "Ctrl+T"
                                   << "typePanel" << false;
    QTest::newRow("Font Details") << "Ctrl+I"
                                  << "fontDetails" << false;
    QTest::newRow("Characters") << "Ctrl+G"
                                << "characters" << false;
    QTest::newRow("a colour dialog") << ""
                                     << "colorDialog" << false;
    QTest::newRow("Type Settings, right to left") << "Ctrl+T"
                                                  << "typePanel" << true;
    QTest::newRow("Characters, right to left") << "Ctrl+G"
                                               << "characters" << true;
}

// On the test's screen, 800 by 600 and at QT_SCALE_FACTOR=2 on 1920 by 1080,
// each window the program opens lies whole on the screen, frame and all, and
// hides none of the main window's names where it can be made narrow enough.
void TstFontDetails::everyWindowFitsTheScreen()
{
    QFETCH(QString, keys);
    QFETCH(QString, window);
    QFETCH(bool, rightToLeft);
    // Made before the direction is changed, so it is put back even when a failed check leaves the
    // test early.
    const auto leftToRight =
        qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    if (rightToLeft)
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    // Placed afresh, not where an earlier case's window was left.
    platform::Settings().remove(QStringLiteral("Windows"));
    auto main = test::loadWindow({"DejaVu Sans", "DejaVu Serif"});
    // Key presses and shortcuts work only in the active window, so being merely exposed would not
    // do here.
    QVERIFY(QTest::qWaitForWindowActive(main.get()));
    // The part of the screen that panels and docks leave free.
    const QRect room = main->screen()->availableGeometry();
    const QRect tag = main->lblFontLabel->firstRow()->pixelRect();
    // From the list's edge to the far side of the names, at whichever edge they are.
    const QRect names =
        rightToLeft ? QRect(main->picHolder->mapToGlobal(QPoint(tag.left(), 0)),
                            QSize(main->picHolder->width() - tag.left(), main->picHolder->height()))
                    : QRect(main->picHolder->mapToGlobal(QPoint()),
                            QSize(tag.right() + 1, main->picHolder->height()));
    // The width left beside the names, less 20. On a screen with its right edge at 799 and names
    // ending at 199, that is 799 - 199 - 20 = 580.
    const int besideNames =
        rightToLeft ? names.left() - room.left() - 20 : room.right() - names.right() - 20;
    QRect frame;
    QSize least, narrowest;
    // A failed check in here returns from the lambda only. The frame then stays null, and no
    // screen rectangle contains a null one, so the check further down fails as well.
    const auto measure = [&](QWidget *opened) {
        QVERIFY(opened);
        QVERIFY(QTest::qWaitForWindowExposed(opened));
        // The frame takes in the title bar and borders, which have to lie on the screen too.
        frame = opened->frameGeometry();
        // What its layout lets it shrink to, and what it asks for at least.
        least = opened->minimumSize();
        narrowest = opened->minimumSizeHint();
    };
    if (window == "colorDialog") {
        // The click below does not return until the modal dialog closes. The timer is set first,
        // so that it fires inside the dialog's own event loop, measures it and closes it.
        QTimer::singleShot(0, [&] {
            QWidget *dialog = QApplication::activeModalWidget();
            measure(dialog);
            QCOMPARE(dialog->objectName(), window);
            dialog->close();
        });
        QTest::mouseClick(main->cmdFontColor, Qt::LeftButton);
    } else {
        QTest::keyClick(main->txtPreviewtext, Qt::Key_Down, Qt::AltModifier);
        QTest::keySequence(QApplication::focusWidget(), QKeySequence(keys));
        measure(main->findChild<QWidget *>(window));
    }
    QVERIFY2(room.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4 on %5x%6")
                                                  .arg(frame.x())
                                                  .arg(frame.y())
                                                  .arg(frame.width())
                                                  .arg(frame.height())
                                                  .arg(room.width())
                                                  .arg(room.height())));
    // A window whose smallest size is larger than the screen could not be made to fit by hand
    // either.
    QVERIFY(least.width() <= room.width() && least.height() <= room.height());
    // Unless it cannot be made narrow enough to leave them clear.
    if (window != "colorDialog" && narrowest.width() < besideNames) {
        // A window able to be narrower than the space beside the names has no reason to cover
        // them, so no overlap at all is allowed.
        QVERIFY(!frame.intersects(names));
        // Over the main window, it starts right at the names, hiding no more of the samples.
        if (frame.intersects(main->frameGeometry()))
            QCOMPARE(rightToLeft ? frame.right() + 1 : frame.left(),
                     rightToLeft ? names.left() : names.right() + 1);
    }
}

void TstFontDetails::rightToLeftPlacesTheMirrorImage_data()
{
    QTest::addColumn<int>("mainWidth");
    QTest::addColumn<int>("windowWidth");
    QTest::addColumn<int>("keepClear");
    // On a screen 800 wide, a main window of 300 in the centre leaves 250 on each side, enough for
    // 200.
    QTest::newRow("room beside") << 300 << 200 << 100;
    // A main window of 700 leaves 50 on each side of an 800 wide screen, so this window has to lie
    // over the main one, clear of the 150 kept for names.
    QTest::newRow("no room beside") << 700 << 300 << 150;
    // 700 wide and clear of 150 would need 850, more than an 800 wide screen has, so the window
    // has to give up some width.
    QTest::newRow("no room beside, made narrower") << 700 << 700 << 150;
    QTest::newRow("no room beside, no names") << 700 << 300 << 0;
}

// A window opened beside the main one, centred on its screen, takes the mirror
// of its left-to-right place about it when the program reads from the right.
void TstFontDetails::rightToLeftPlacesTheMirrorImage()
{
    QFETCH(int, mainWidth);
    QFETCH(int, windowWidth);
    QFETCH(int, keepClear);
    const auto leftToRight =
        qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    QWidget main;
    const QRect room = main.screen()->availableGeometry();
    main.resize(mainWidth, room.height() / 2);
    main.move(room.left() + (room.width() - mainWidth) / 2, room.top() + 20);
    main.show();
    // The size of the frame is known only once the window system has shown the window.
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    // Centred frame and all, so that the screen's mirror is the main window's.
    main.move(room.left() + (room.width() - main.frameGeometry().width()) / 2, main.y());
    const QRect inside = main.geometry();
    const QRect outside = main.frameGeometry();
    // How far the frame reaches beyond the contents on each side, used below for windows that are
    // never shown.
    const QMargins frame(inside.left() - outside.left(), inside.top() - outside.top(),
                         outside.right() - inside.right(), outside.bottom() - inside.bottom());
    // Places a new window each time, so the second call takes nothing over from the first. The
    // window is not shown and has no frame yet, so main's margins are added to its size; pos()
    // already counts from the frame's corner.
    const auto place = [&] {
        QWidget window;
        window.resize(windowWidth, room.height() / 3);
        platform::placeBeside(&window, &main, keepClear);
        return QRect(window.pos(), window.size().grownBy(frame));
    };
    const QRect placed = place();
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    // The main window has no direction of its own and follows the application, which the placement
    // relies on here.
    QCOMPARE(main.layoutDirection(), Qt::RightToLeft);
    const QRect mirrored = place();
    const QRect around = main.frameGeometry();
    // Mirrors the place about the main window's centre. With main from 250 to 549 and the window
    // from 550 to 749, the new left edge is 250 + 549 - 749 = 50, and the window ends at 249,
    // touching main on the other side.
    QCOMPARE(mirrored, QRect(around.left() + around.right() - placed.right(), placed.top(),
                             placed.width(), placed.height()));
    QVERIFY(room.contains(mirrored));
}

// QTest finds the slots through the class's meta-object, so those defined below this line are run
// as well.
QTEST_MAIN(TstFontDetails)
#include "tst_font_details.moc"

void TstFontDetails::listsEveryFileOfAFaceInstalledTwice_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QStringList>("copies");

    // The newer file is the one fontconfig matches first for the family and style.
    QTest::newRow("one style in two folders")
        << "Narrow Latin"
        << QStringList{"fonts/Latin.ttf, version 1.000",
                       "newer/Latin.ttf, version 2.500: the one applications get"};
    // Two styles of one family are not copies of each other, so the window must have no such
    // section.
    QTest::newRow("two styles, one file each") << "Narrow Italic" << QStringList{};
    QTest::newRow("one file") << "Narrow Cyrillic" << QStringList{};
}

void TstFontDetails::listsEveryFileOfAFaceInstalledTwice()
{
    QFETCH(QString, family);
    QFETCH(QStringList, copies);
    const QString path = fixtures("narrowing/fonts.conf");
    if (path.isEmpty())
        GLYPHORA_CANNOT_RUN_HERE("the narrowing fixtures are not made");
    typeset::SamplePainter engine(std::make_shared<FontFamilies>(path));
    QWidget main;
    auto *window = windows::showFontDetails(&main, engine, family, "Sample");
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *section = window->findChild<QGroupBox *>("installedTwice");
    // The section exists exactly when copies are expected; a family without any must not show an
    // empty one.
    QCOMPARE(section != nullptr, !copies.isEmpty());
    // Cutting off the folder of the configuration leaves paths such as "fonts/Latin.ttf", the same
    // on any machine.
    const QString root = QFileInfo(path).absolutePath() + '/';
    QStringList shown;
    // The labels are numbered from 0 without a gap, so the first one missing ends the loop. With
    // no copies it ends at once, and the null section is not touched.
    for (int i = 0;; ++i) {
        auto *copy = window->findChild<QLabel *>(QStringLiteral("installedCopy%1").arg(i));
        if (!copy)
            break;
        QVERIFY(section->isAncestorOf(copy));
        QCOMPARE(copy->textFormat(), Qt::PlainText);
        // The spoken name counts from 1 while the object name counts from 0: installedCopy0 is
        // "Regular, file 1 of 2". The total also shows that no copy was left out.
        QCOMPARE(copy->accessibleName(),
                 QStringLiteral("Regular, file %1 of %2").arg(i + 1).arg(copies.size()));
        shown << QString(copy->text()).remove(root);
    }
    // The expected lines are in alphabetical order, so the order of the labels in the window is
    // not tested.
    shown.sort();
    QCOMPARE(shown, copies);
}
