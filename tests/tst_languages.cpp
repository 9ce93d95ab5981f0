/*
 * Checks how a language narrows the program's list of font rows: how its tag is named, which of
 * its letters a face misses, and which rows stay once it is chosen. The tests of names and facts
 * call the library code directly, while the others start the whole program and drive it through
 * perform(), which turns short text steps into key presses and clicks. Results are read back from
 * screen reader items, captions, pixels and tooltips. Settings go to a temporary directory and are
 * cleared before each test, so none sees what an earlier one stored.
 */
#include "cannot_run_here.h"
#include "platform/picture_box.h"
#include "platform/settings.h"
#include "platform/text_box.h"
#include "rows/language_names.h"
#include "test_support.h"
#include "typeset/family_facts.h"
#include "typeset/font_families.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>
#include <fontconfig/fontconfig.h>

using test::control;
using test::shownCaptions;
using test::startProgram;

// The rows are the families of tests/fixtures/make_language_fixtures.py, cut
// around Hungarian's orthography, which is Latin-1 with Ő ő Ű ű.
class TstLanguages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    // Qt Test calls this before each data row too, so a choice stored by one row cannot leak into
    // the next. A test about stored settings must therefore start the program twice within one
    // function.
    void init() { platform::Settings().clear(); }
    void languagesAreNamed_data();
    void languagesAreNamed();
    void factsOfTheFaceTheRowDraws_data();
    void factsOfTheFaceTheRowDraws();
    void languageChoosesRows_data();
    void languageChoosesRows();
    void aLanguageIsFoundByTyping();
    void theHintSaysWhatANearMissLacks();
    void rowsAreThoseFontconfigListsForTheLanguage();
    void nearMissesAreRemembered();

private:
    // The directory is deleted together with this object, so it has to live as long as the tests
    // do.
    QTemporaryDir settings_;
};

namespace {

const QString kStartupSample = QStringLiteral("type your sample text here");
const QString kHungarian = QStringLiteral("Árvíztűrő tükörfúrógép");
const QString kRussian = QStringLiteral("Съешь же ещё этих мягких французских булок, да выпей чаю");
// Compared as a whole list, so the order counts as well as the names. languageChoosesRows() also
// takes equality with it as the sign that nothing was narrowed.
const QStringList kAll{"Lang Bold Lacks", "Lang Cyrillic", "Lang Far", "Lang Hungarian",
                       "Lang Near"};

QComboBox *languageBox(const windows::FrmGlyphora &window)
{
    return control<QComboBox>(window, "showLanguage");
}

// Steps as a person takes them: "Show only" (Ctrl+L), "Click objectName",
// "Language tag" chosen from the list, "Type text" in the sample box.
void perform(windows::FrmGlyphora &window, const QString &step)
{
    // For "Language hu" the action is "Language" and the rest "hu". The rest is everything after
    // the first space, so text to be typed may contain spaces itself.
    const QString action = step.section(QLatin1Char(' '), 0, 0);
    const QString rest = step.section(QLatin1Char(' '), 1);
    if (step == QLatin1String("Show only")) {
        QTest::keySequence(window.txtPreviewtext, QKeySequence(Qt::CTRL | Qt::Key_L));
    } else if (action == QLatin1String("Click")) {
        QTest::mouseClick(control<QAbstractButton>(window, rest), Qt::LeftButton);
    } else if (action == QLatin1String("Language")) {
        QComboBox *box = languageBox(window);
        // "any" has no tag to look up and means the first entry. A tag the list lacks gives -1,
        // and without the stop below the key loop would press Up forever, waiting for an index it
        // cannot reach.
        const int index = rest == QLatin1String("any") ? 0 : box->findData(rest);
        if (index < 0)
            qFatal("no language %s", qPrintable(rest));
        box->setFocus(Qt::TabFocusReason);
        // As the arrow keys step through the list.
        while (box->currentIndex() != index)
            QTest::keyClick(box, box->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
    } else if (action == QLatin1String("Type")) {
        // End moves the cursor behind the text already there, so "Type !" appends to the sample
        // wherever the cursor stood.
        QTest::keyClick(window.txtPreviewtext, Qt::Key_End);
        QTest::keyClicks(window.txtPreviewtext, rest);
    } else {
        // A misspelt step ends the run at once, instead of letting a test go on without having
        // done it.
        qFatal("unknown step %s", qPrintable(step));
    }
}

// Each shown row as its family, with what its screen reader item adds.
QStringList shownRows(const windows::FrmGlyphora &window)
{
    QAccessibleInterface *rows = QAccessible::queryAccessibleInterface(window.picHolder);
    QStringList said;
    for (int i = 0; i < rows->childCount(); ++i) {
        const QString description = rows->child(i)->text(QAccessible::Description);
        // The note is what follows the last comma. Its letters are parted by spaces, as in
        // "Hungarian: ő ű missing", so the cut keeps it whole. A description without a comma comes
        // back entire, hence the test for "missing".
        const QString note = description.section(QStringLiteral(", "), -1);
        said << rows->child(i)->text(QAccessible::Name) + (note.contains(QLatin1String("missing"))
                                                               ? QLatin1String(": ") + note
                                                               : QString());
    }
    return said;
}

} // namespace

// Runs once, ahead of the first init(), so the variable is set before init() opens the settings.
void TstLanguages::initTestCase()
{
    QVERIFY(settings_.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings_.path()));
}

void TstLanguages::languagesAreNamed_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("native");

    QTest::newRow("language alone") << "hu"
                                    << "Hungarian"
                                    << "magyar";
    QTest::newRow("with a territory QLocale has")
        << "zh-tw"
        << "Chinese (Taiwan)" << QString::fromUtf8("繁體中文 (台灣)");
    // Only the English name carries the territory here; the native one is the bare language name.
    QTest::newRow("with a territory QLocale lacks")
        << "ku-am"
        << "Kurdish (Armenia)" << QString::fromUtf8("kurdî");
    QTest::newRow("Mongolian of Mongolia")
        << "mn-mn"
        << "Mongolian (Mongolia)" << QString::fromUtf8("монгол (Монгол)");
    QTest::newRow("known, without data of its own") << "ht"
                                                    << "Haitian" << QString();
    // With no known language the tag itself serves as the English name, and the native name stays
    // empty.
    QTest::newRow("unknown language") << "ber-dz"
                                      << "ber-dz" << QString();
    QTest::newRow("emoji, a script") << "und-zsye"
                                     << "und-zsye" << QString();
}

void TstLanguages::languagesAreNamed()
{
    QFETCH(QString, tag);
    QFETCH(QString, english);
    QFETCH(QString, native);
    // A language without data of its own is not named as the user's is.
    const QLocale before;
    // Were a name taken from the default locale, "ht" would get a German native name where its row
    // expects none.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const rows::LanguageName name = rows::nameOfLanguage(tag);
    // Restored before the first check, since a failing QCOMPARE returns from the function and
    // would leave German as the default for the tests after it.
    QLocale::setDefault(before);
    QCOMPARE(name.english, english);
    QCOMPARE(name.native, native);
    QVERIFY(name.caption().endsWith(tag));
    // Guards the test data: each tag tried has to be one this list really holds.
    const auto all = typeset::FamilyFacts::languages();
    QVERIFY2(std::find(all.begin(), all.end(), tag.toUtf8()) != all.end(), "not fontconfig's");
}

void TstLanguages::factsOfTheFaceTheRowDraws_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("covers");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("misses");

    QTest::newRow("whole") << "Lang Hungarian" << false << "hu" << true << 0 << "";
    QTest::newRow("two missing") << "Lang Near" << false << "hu" << false << 2
                                 << QString::fromUtf8("őű");
    QTest::newRow("four missing: too many to name")
        << "Lang Far" << false << "hu" << false << 4 << "";
    // The same family is asked about in regular and in bold. Coverage belongs to the face, and
    // only the pair of rows would catch a lookup that ignores bold.
    QTest::newRow("regular face whole") << "Lang Bold Lacks" << false << "hu" << true << 0 << "";
    QTest::newRow("bold face lacks one")
        << "Lang Bold Lacks" << true << "hu" << false << 1 << QString::fromUtf8("ő");
    QTest::newRow("Cyrillic for Russian") << "Lang Cyrillic" << false << "ru" << true << 0 << "";
    QTest::newRow("Latin for Russian") << "Lang Hungarian" << false << "ru" << false << 66 << "";
}

void TstLanguages::factsOfTheFaceTheRowDraws()
{
    QFETCH(QString, family);
    QFETCH(bool, bold);
    QFETCH(QString, language);
    QFETCH(bool, covers);
    QFETCH(int, count);
    QFETCH(QString, misses);
    typeset::FamilyFacts facts(std::make_shared<typeset::FontFamilies>(), 16);
    const int id = facts.find(family);
    // The calls below need an id that was found, so a missing fixture family stops the test here.
    QVERIFY(id >= 0);
    const QByteArray tag = language.toUtf8();
    QCOMPARE(facts.coversLanguage(id, bold, false, tag), covers);
    QCOMPARE(facts.languageMissCount(id, bold, false, tag), count);
    QString named;
    // The 3 is the most letters worth naming. Lang Near's two come back as "őű", but Lang Far's
    // four exceed the limit and give an empty list, not the first three.
    for (const char32_t c : facts.languageMisses(id, bold, false, tag, 3))
        named += QString::fromUcs4(&c, 1);
    QCOMPARE(named, misses);
}

void TstLanguages::languageChoosesRows_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("sample");

    QTest::newRow("Hungarian") << QStringList{"Show only", "Language hu"}
                               << QStringList{"Lang Bold Lacks", "Lang Hungarian"} << kHungarian;
    // Lang Near lacks two letters and joins the list; Lang Far lacks four and stays out even now.
    QTest::newRow("Hungarian and near misses")
        << QStringList{"Show only", "Language hu", "Click showNearMisses"}
        << QStringList{"Lang Bold Lacks", "Lang Hungarian",
                       QString::fromUtf8("Lang Near: Hungarian: ő ű missing")}
        << kHungarian;
    // The bold face the row then draws lacks ő.
    QTest::newRow("Hungarian in bold") << QStringList{"Show only", "Language hu", "Click chkBold"}
                                       << QStringList{"Lang Hungarian"} << kHungarian;
    // Near misses are switched on before the language here and after it above, so both orders have
    // to work. Bold turns Lang Bold Lacks from a full row into a near miss.
    QTest::newRow("Hungarian in bold and near misses")
        << QStringList{"Show only", "Click showNearMisses", "Language hu", "Click chkBold"}
        << QStringList{QString::fromUtf8("Lang Bold Lacks: Hungarian: ő missing"), "Lang Hungarian",
                       QString::fromUtf8("Lang Near: Hungarian: ő ű missing")}
        << kHungarian;
    QTest::newRow("Russian") << QStringList{"Show only", "Language ru"}
                             << QStringList{"Lang Cyrillic"} << kRussian;
    // A language's sample replaces the startup text or another language's sample, but not what the
    // user typed. The "!" has to come first, while the box still holds the startup text.
    QTest::newRow("typed text stays")
        << QStringList{"Type !", "Show only", "Language hu"}
        << QStringList{"Lang Bold Lacks", "Lang Hungarian"} << kStartupSample + "!";
    QTest::newRow("one language's sample, then another's")
        << QStringList{"Show only", "Language hu", "Language ru"} << QStringList{"Lang Cyrillic"}
        << kRussian;
    QTest::newRow("Hungarian, then any language")
        << QStringList{"Show only", "Language hu", "Language any"} << kAll << kStartupSample;
    QTest::newRow("near misses alone narrow nothing")
        << QStringList{"Show only", "Click showNearMisses"} << kAll << kStartupSample;
}

void TstLanguages::languageChoosesRows()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, rows);
    QFETCH(QString, sample);
    auto window = startProgram();
    // Key presses and focus depend on an active window, so the steps wait for it.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    for (const QString &step : steps)
        perform(*window, step);
    QCOMPARE(shownRows(*window), rows);
    QCOMPARE(window->txtPreviewtext->text(), sample);
    // The count is checked only where the list was narrowed. The five fixture families are the
    // total, so Russian gives "1 of 5 fonts".
    if (rows != kAll)
        QCOMPARE(control<QLabel>(*window, "showCount")->text(),
                 QStringLiteral("%1 of 5 fonts").arg(rows.size()));
}

// About 250 languages: typing a part of a name offers it.
void TstLanguages::aLanguageIsFoundByTyping()
{
    auto window = startProgram();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    perform(*window, QStringLiteral("Show only"));
    QComboBox *box = languageBox(*window);
    QVERIFY(box->count() > 200);
    QAccessibleInterface *said = QAccessible::queryAccessibleInterface(box);
    QCOMPARE(said->text(QAccessible::Name), QStringLiteral("Language"));
    box->lineEdit()->setFocus(Qt::MouseFocusReason);
    // A line edit does not select its text when focus comes by mouse. Unselected, the current
    // entry's text would stay and mix with what is typed.
    box->lineEdit()->selectAll();
    // The native name is typed, so the match cannot come from the English one.
    QTest::keyClicks(box->lineEdit(), QStringLiteral("magyar"));
    QAbstractItemView *offered = box->completer()->popup();
    QTRY_VERIFY(offered->isVisible());
    QCOMPARE(box->completer()->completionCount(), 1);
    // Down moves into the offered list and Return takes its only entry, which must filter the rows
    // just as the arrow keys do.
    QTest::keyClick(offered, Qt::Key_Down);
    QTest::keyClick(offered, Qt::Key_Return);
    QCOMPARE(box->currentData().toString(), QStringLiteral("hu"));
    QCOMPARE(shownCaptions(*window), (QStringList{"Lang Bold Lacks", "Lang Hungarian"}));
}

void TstLanguages::theHintSaysWhatANearMissLacks()
{
    auto window = startProgram();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    for (const char *step : {"Show only", "Language hu", "Click showNearMisses"})
        perform(*window, QString::fromLatin1(step));
    QCOMPARE(shownCaptions(*window).last(), QStringLiteral("Lang Near"));
    // The last row's sample, beside its tag.
    const platform::Label *near = nullptr;
    // The samples of the rows start at index 1. forEachRow() hands out tags without an index, so
    // this counter pairs each tag with its sample.
    int row = 1;
    window->lblFontLabel->forEachRow([&](const platform::Label &tag) {
        const platform::Label &sample = (*window->lblFontItem)[row++];
        if (tag.caption() == QLatin1String("Lang Near"))
            near = &sample;
    });
    QVERIFY(near);
    const QPoint at =
        near->pixelRect().center() + window->picHolder->contentOrigin() + QPoint(0, 0);
    // The note is drawn at the sample's far end, where the text does not reach.
    const QImage image = window->picHolder->grab().toImage();
    // Counts ink in the right third of a sample: at a width of 300 the left edge moves in by 200.
    // The area is kept within the picture because copy() fills anything outside it with zero
    // pixels, which might count as ink.
    const auto inkAtTheEnd = [&](const platform::Label &sample) {
        const QRect rect = sample.pixelRect().translated(window->picHolder->contentOrigin());
        return test::inkedPixels(
            image.copy(rect.adjusted(rect.width() * 2 / 3, 0, 0, 0).intersected(image.rect())));
    };
    QVERIFY(inkAtTheEnd(*near) > 20);
    // The first row covers Hungarian and has no note. Its 0 shows that the ink counted above is
    // the note, not sample text.
    QCOMPARE(inkAtTheEnd((*window->lblFontItem)[1]), 0);
    QHelpEvent event(QEvent::ToolTip, at, window->picHolder->mapToGlobal(at));
    QApplication::sendEvent(window->picHolder, &event);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QString::fromUtf8("Lang Near\nHungarian: ő ű missing"));
}

// Over the installed fonts too: every row kept is of a family fontconfig lists
// for the language, in the face the row draws.
void TstLanguages::rowsAreThoseFontconfigListsForTheLanguage()
{
    auto window = startProgram();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    const QStringList all = shownCaptions(*window);
    if (all.size() < 20)
        GLYPHORA_CANNOT_RUN_HERE("fewer than 20 fonts installed");
    for (const char *step : {"Show only", "Language hu"})
        perform(*window, QString::fromLatin1(step));
    const QStringList shown = shownCaptions(*window);
    // The pattern names a language and no family, so fonts of any family can match. The null
    // configuration passed to FcFontList() means fontconfig's current one.
    FcPattern *hungarian = FcNameParse(reinterpret_cast<const FcChar8 *>(":lang=hu"));
    FcObjectSet *family = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet *listed = FcFontList(nullptr, hungarian, family);
    QStringList covering;
    for (int i = 0; i < listed->nfont; ++i) {
        FcChar8 *name;
        // One font can carry several family names, so n counts up until there is no further match.
        // A row may be captioned with any of them.
        for (int n = 0; FcPatternGetString(listed->fonts[i], FC_FAMILY, n, &name) == FcResultMatch;
             ++n)
            covering << QString::fromUtf8(reinterpret_cast<const char *>(name));
    }
    // The names belong to the listed patterns. fromUtf8() has copied them, so the set can go now.
    FcFontSetDestroy(listed);
    FcObjectSetDestroy(family);
    FcPatternDestroy(hungarian);
    qInfo("%lld of %lld rows for Hungarian", qlonglong(shown.size()), qlonglong(all.size()));
    // An empty list would pass the loop below without a single check, and one as long as before
    // would mean the language had filtered nothing.
    QVERIFY(!shown.isEmpty());
    QVERIFY(shown.size() < all.size());
    for (const QString &row : shown)
        QVERIFY2(covering.contains(row), qPrintable(row));
}

// Whether near misses show is kept; the language chosen is not.
void TstLanguages::nearMissesAreRemembered()
{
    {
        // The inner block ends the first window before the second starts, so the second has only
        // the stored settings to go by.
        auto window = startProgram();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        for (const char *step : {"Show only", "Language hu", "Click showNearMisses"})
            perform(*window, QString::fromLatin1(step));
    }
    auto window = startProgram();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // All five rows show although near misses are on, since that switch narrows nothing until a
    // language is chosen.
    QCOMPARE(shownCaptions(*window), kAll);
    perform(*window, QStringLiteral("Show only"));
    QVERIFY(control<QAbstractButton>(*window, "showNearMisses")->isChecked());
    QCOMPARE(languageBox(*window)->currentIndex(), 0);
    QCOMPARE(window->txtPreviewtext->text(), kStartupSample);
}

QTEST_MAIN(TstLanguages)
#include "tst_languages.moc"
