/*
 * Checks collections of font families from their files up to the window: what is left of a
 * malformed index, condition set or import file, how two Collections objects on one folder follow
 * each other, and how the row menu and the bar use them. init points the configuration at a new
 * folder before a test makes a Collections object or a window, so each starts with none. The
 * data-driven tests feed in raw bytes and compare what comes back; the window tests open the
 * folder with a further Collections object to see what was really stored.
 */
#include "platform/picture_box.h"
#include "platform/text_box.h"
#include "platform/v_scroll_bar.h"
#include "rows/collections.h"
#include "rows/font_rows.h"
#include "test_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <memory>
#include <sys/stat.h>

using rows::Collections;
using rows::Conditions;
using test::control;

// Collections over the families of tests/fixtures/make_narrowing_fixtures.py.
// Each test keeps its configuration in a folder of its own.
class TstCollections : public QObject {
    Q_OBJECT
private slots:
    void init();
    void indexLinesAreReadDefensively_data();
    void indexLinesAreReadDefensively();
    void conditionsAreReadBackDefensively_data();
    void conditionsAreReadBackDefensively();
    void importIsBoundedAndChecked_data();
    void importIsBoundedAndChecked();
    void anotherProgramsChangesShowAtOnce();
    void theRowMenuAddsToACollection();
    void aSmartCollectionReappliesItsConditions();

private:
    // Where the window keeps them, under the test's own name.
    QString folder() const { return Collections::defaultFolder(); }
    // Owns the folder on disk: when init puts a new one in its place, the old folder is deleted
    // with what the last test wrote.
    std::unique_ptr<QTemporaryDir> config_;
};

namespace {

// Makes the parent folders first, as the collections folder does not exist in a new configuration.
// A failed or short write ends the whole run, since a test on half a file would prove nothing.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// A file that cannot be opened reads as empty, so a missing file shows up as a failed comparison
// in the caller.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Puts the kind into the name, so that one list comparison checks names, order and kind together:
// a smart "Mono" comes out as "Mono (smart)".
QStringList namesOf(const Collections &collections)
{
    QStringList names;
    for (const Collections::Entry &entry : collections.entries())
        names << (entry.smart() ? entry.name + QLatin1String(" (smart)") : entry.name);
    return names;
}

// Answers the next name box with `name`, once it shows.
void answerNameBox(const QString &name)
{
    // Has to be called before the action that opens the box, because that action does not return
    // until the box is closed. The timer fires in the box's own event loop.
    QTimer::singleShot(0, [name] {
        auto *box = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        if (!box)
            qFatal("no name box");
        box->setTextValue(name);
        box->accept();
    });
}

// Takes the tag from the screen and not from the widget, so the window must be exposed and the row
// scrolled into view. Two pictures compare equal only if the row stands at the same place with the
// same marks.
QImage tagImage(const windows::FrmGlyphora &window, const QString &family)
{
    // Lets waiting repaints happen first, or the picture could show the state before the last
    // change.
    QCoreApplication::processEvents();
    const platform::Label *found = nullptr;
    window.lblFontLabel->forEachRow([&](const platform::Label &tag) {
        if (tag.caption() == family)
            found = &tag;
    });
    if (!found)
        qFatal("no row %s", qPrintable(family));
    // The rectangle goes from content coordinates to the surface by the content origin, and from
    // there to the window, which is what grabWindow measures from.
    const QRect rect = found->pixelRect().translated(window.picHolder->contentOrigin());
    const QPoint at = window.picHolder->surface()->mapTo(&window, rect.topLeft());
    return window.screen()
        ->grabWindow(window.winId(), at.x(), at.y(), rect.width(), rect.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// More than one menu may bear the same name, so the one on screen is picked; null if none is open.
QMenu *visibleMenu(const QWidget &window, const QString &name)
{
    for (QMenu *menu : window.findChildren<QMenu *>(name)) {
        if (menu->isVisible())
            return menu;
    }
    return nullptr;
}

} // namespace

// Qt Test runs this before every test and every data row, so files written for one row cannot
// reach the next.
void TstCollections::init()
{
    config_ = std::make_unique<QTemporaryDir>();
    QVERIFY(config_->isValid());
    // Must be set before folder() is asked for or a window starts, as both look for the
    // collections under it.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_->path()));
}

// A line that is not a collection is skipped, and kept in the file byte for
// byte when a collection is added.
void TstCollections::indexLinesAreReadDefensively_data()
{
    QTest::addColumn<QByteArray>("index");
    QTest::addColumn<QStringList>("names");

    // One JSON object a line: a number under "id" makes a plain collection, an object under
    // "smart" a smart one.
    QTest::newRow("one of each") << QByteArray(
                                        "{\"name\":\"Serifs\",\"id\":12}\n"
                                        "{\"name\":\"Mono\",\"smart\":{\"monospace\":true}}\n")
                                 << QStringList{"Serifs", "Mono (smart)"};
    // A bad line must not stop the reading; the good line after it still counts.
    QTest::newRow("not JSON") << QByteArray("Serifs\n{\"name\":\"A\",\"id\":1}\n")
                              << QStringList{"A"};
    QTest::newRow("an array") << QByteArray("[\"name\",\"A\"]\n") << QStringList{};
    QTest::newRow("no name") << QByteArray("{\"id\":3}\n") << QStringList{};
    QTest::newRow("a name that is a number")
        << QByteArray("{\"name\":5,\"id\":3}\n") << QStringList{};
    // The escape is valid JSON, so the parser lets it through and the name itself has to be
    // checked.
    QTest::newRow("a control character in the name")
        << QByteArray("{\"name\":\"A\\u0007B\",\"id\":3}\n") << QStringList{};
    QTest::newRow("a blank name") << QByteArray("{\"name\":\"  \",\"id\":3}\n") << QStringList{};
    QTest::newRow("a number below one")
        << QByteArray("{\"name\":\"A\",\"id\":0}\n") << QStringList{};
    QTest::newRow("a negative number")
        << QByteArray("{\"name\":\"A\",\"id\":-4}\n") << QStringList{};
    QTest::newRow("a fraction") << QByteArray("{\"name\":\"A\",\"id\":1.5}\n") << QStringList{};
    // A valid JSON number, but far beyond any integer type, so it has to be refused and not cut to
    // fit.
    QTest::newRow("too large a number")
        << QByteArray("{\"name\":\"A\",\"id\":1e300}\n") << QStringList{};
    QTest::newRow("a path for a number")
        << QByteArray("{\"name\":\"A\",\"id\":\"../../evil\"}\n") << QStringList{};
    QTest::newRow("smart but not an object")
        << QByteArray("{\"name\":\"A\",\"smart\":[true]}\n") << QStringList{};
    // The name is what a collection is looked up by, so it may stand in the list only once.
    QTest::newRow("the same name twice")
        << QByteArray("{\"name\":\"A\",\"id\":1}\n{\"name\":\"A\",\"id\":2}\n") << QStringList{"A"};
    // The byte 0xff never occurs in UTF-8.
    QTest::newRow("not UTF-8") << QByteArray("{\"name\":\"\xff\",\"id\":1}\n") << QStringList{};
}

void TstCollections::indexLinesAreReadDefensively()
{
    QFETCH(QByteArray, index);
    QFETCH(QStringList, names);
    const QString path = folder() + QLatin1String("/collections.txt");
    // Written before the Collections object is made, so that these bytes are what it reads first.
    writeFile(path, index);
    Collections collections(folder());
    QCOMPARE(namesOf(collections), names);
    QVERIFY(collections.create(QStringLiteral("Added")));
    QCOMPARE(namesOf(collections), names + QStringList{"Added"});
    // The new line goes after the old bytes. Writing the file anew from the entries that were
    // understood would lose the skipped lines.
    QVERIFY(readFile(path).startsWith(index));
}

// The second column is what is left after reading and writing back. A bad entry is dropped by
// itself and its good neighbours stay.
void TstCollections::conditionsAreReadBackDefensively_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QByteArray>("expected");

    // Holds each condition with a value other than its default, so that one forgotten in reading
    // or writing shows up as a difference. The two bytes under "characters" are U+0151 in UTF-8.
    const QByteArray all =
        "{\"drawsSample\":true,\"monospace\":true,\"variable\":true,"
        "\"colour\":true,\"realItalic\":true,\"hasFeatures\":true,"
        "\"shortlisted\":true,\"hasCharacters\":true,\"characters\":\"\xc5\x91\","
        "\"installedTwice\":true,\"openedFromFiles\":true,\"script\":8,"
        "\"collection\":\"Serifs\",\"familyView\":true,\"faceClass\":3,\"language\":\"zh-tw\","
        "\"lightest\":2,\"boldest\":6,\"narrowest\":1,\"widest\":4}";
    QTest::newRow("every condition") << all << all;
    QTest::newRow("none") << QByteArray("{}") << QByteArray("{}");
    QTest::newRow("a word for a flag") << QByteArray("{\"monospace\":\"yes\",\"variable\":true}")
                                       << QByteArray("{\"variable\":true}");
    // Flags have to be true or false; 1 is not taken for true.
    QTest::newRow("a number for a flag") << QByteArray("{\"monospace\":1}") << QByteArray("{}");
    QTest::newRow("an unknown entry")
        << QByteArray("{\"format\":\"c:\",\"colour\":true}") << QByteArray("{\"colour\":true}");
    QTest::newRow("a script out of range") << QByteArray("{\"script\":9999}") << QByteArray("{}");
    QTest::newRow("a negative script") << QByteArray("{\"script\":-3}") << QByteArray("{}");
    QTest::newRow("a fraction of a script") << QByteArray("{\"script\":2.5}") << QByteArray("{}");
    // The flag means nothing without the characters to look for, so it goes too.
    QTest::newRow("characters without their field")
        << QByteArray("{\"hasCharacters\":true}") << QByteArray("{}");
    // 1001 characters are too many. They are not shortened: the field and its flag are both
    // dropped.
    QTest::newRow("too many characters")
        << QByteArray("{\"hasCharacters\":true,\"characters\":\"") + QByteArray(1001, 'x') + "\"}"
        << QByteArray("{}");
    // Accepted although 7 below is not, so the valid classes are no unbroken range and a single
    // upper bound would not do.
    QTest::newRow("the monospace class")
        << QByteArray("{\"faceClass\":100}") << QByteArray("{\"faceClass\":100}");
    QTest::newRow("a class out of range") << QByteArray("{\"faceClass\":7}") << QByteArray("{}");
    QTest::newRow("a language that is no tag")
        << QByteArray("{\"language\":\"../hu\"}") << QByteArray("{}");
    // Each end of the range is checked by itself: 9 is dropped and 3 stays.
    QTest::newRow("a weight past Black")
        << QByteArray("{\"boldest\":9,\"lightest\":3}") << QByteArray("{\"lightest\":3}");
    // Both 6 and 2 are valid weights, but no face is at least 6 and at most 2, so both ends are
    // dropped.
    QTest::newRow("a range turned round")
        << QByteArray("{\"lightest\":6,\"boldest\":2}") << QByteArray("{}");
    QTest::newRow("a collection named with a control character")
        << QByteArray("{\"collection\":\"\\u0001shortlist\"}") << QByteArray("{}");
}

void TstCollections::conditionsAreReadBackDefensively()
{
    QFETCH(QByteArray, json);
    QFETCH(QByteArray, expected);
    const Conditions read = Collections::conditionsFromJson(QJsonDocument::fromJson(json).object());
    // Both sides pass through QJsonDocument, which sorts the keys, so the order they were written
    // in does not matter.
    QCOMPARE(QJsonDocument(Collections::conditionsToJson(read)).toJson(QJsonDocument::Compact),
             QJsonDocument::fromJson(expected).toJson(QJsonDocument::Compact));
}

// What is imported becomes a new collection; each family is checked, and a
// file too large, of another kind or not a regular file is refused whole.
void TstCollections::importIsBoundedAndChecked_data()
{
    QTest::addColumn<QByteArray>("file");
    // Empty where the import must be refused.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("families");

    QTest::newRow("families") << QByteArray("{\"glyphoraCollection\":1,\"name\":\"Picks\","
                                            "\"families\":[\"DejaVu Sans\",\"Filler 01\"]}")
                              << "Picks" << QStringList{"DejaVu Sans", "Filler 01"};
    // The test makes a collection called "Kept" before it imports, so this one gets a number after
    // its name.
    QTest::newRow("a name taken") << QByteArray("{\"glyphoraCollection\":1,\"name\":\"Kept\","
                                                "\"families\":[\"A\"]}")
                                  << "Kept 2" << QStringList{"A"};
    // Number, null, object, empty, blank, line break and the 1001 letters are each passed over;
    // "A" and "D" stay in their order.
    QTest::newRow("families that are not names")
        << QByteArray("{\"glyphoraCollection\":1,\"name\":\"P\",\"families\":[\"A\",7,null,"
                      "\"\",\"  \",\"B\\nC\",{\"x\":1},\"") +
               QByteArray(1001, 'x') + "\",\"D\"]}"
        << "P" << QStringList{"A", "D"};
    // Named after imported.json. An empty list of families is accepted, while a plain collection
    // with no list at all, as in "no families", is refused.
    QTest::newRow("no name: the file's")
        << QByteArray("{\"glyphoraCollection\":1,\"families\":[]}") << "imported" << QStringList{};
    QTest::newRow("smart")
        << QByteArray("{\"glyphoraCollection\":1,\"name\":\"M\",\"smart\":{\"monospace\":true}}")
        << "M" << QStringList{};
    QTest::newRow("no families") << QByteArray("{\"glyphoraCollection\":1,\"name\":\"P\"}")
                                 << QString() << QStringList{};
    QTest::newRow("another format")
        << QByteArray("{\"glyphoraCollection\":2,\"families\":[]}") << QString() << QStringList{};
    QTest::newRow("not JSON") << QByteArray("DejaVu Sans\n") << QString() << QStringList{};
    // The letters alone reach the limit and the JSON around them goes past it. The text is
    // otherwise valid, so only its size can be the reason to refuse it.
    QTest::newRow("larger than a megabyte")
        << QByteArray("{\"glyphoraCollection\":1,\"families\":[\"") +
               QByteArray(Collections::kLargestImport, 'x') + "\"]}"
        << QString() << QStringList{};
    // Opening a FIFO for reading normally waits for a writer, and none comes here, so an import
    // that did so would hang. The empty bytes are not used.
    QTest::newRow("a FIFO") << QByteArray() << QString() << QStringList{};
}

void TstCollections::importIsBoundedAndChecked()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, name);
    QFETCH(QStringList, families);
    const QString path = config_->path() + QLatin1String("/imported.json");
    if (QByteArray(QTest::currentDataTag()) == "a FIFO")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
        writeFile(path, file);
    Collections collections(folder());
    // Gives the "a name taken" row its clash, and shows in every row that an import leaves the
    // existing collection in place.
    QVERIFY(collections.create(QStringLiteral("Kept")));
    QString error;
    const std::optional<QString> made = collections.importFrom(path, &error);
    // No result and an empty name compare alike, which is how the refused rows are written.
    QCOMPARE(made.value_or(QString()), name);
    // An error text must come with a refusal and only then.
    QCOMPARE(error.isEmpty(), !name.isEmpty());
    QCOMPARE(namesOf(collections).size(), name.isEmpty() ? 1 : 2);
    if (name.isEmpty())
        return;
    QCOMPARE(collections.families(name), families);
    // Exported and imported again, it is the same.
    const QString again = config_->path() + QLatin1String("/again.json");
    QVERIFY(collections.exportTo(name, again, &error));
    // The first import is still there, so the copy gets another name; that is why it is looked up
    // by what importFrom returned.
    const std::optional<QString> copy = collections.importFrom(again, &error);
    QVERIFY(copy);
    QCOMPARE(collections.families(*copy), families);
    QCOMPARE(collections.find(*copy)->smart(), collections.find(name)->smart());
    QCOMPARE(collections.find(*copy)->conditions, collections.find(name)->conditions);
}

// Two programs share the collections: what one makes, fills, renames or
// deletes, the other follows as soon as the file changes.
void TstCollections::anotherProgramsChangesShowAtOnce()
{
    // Two objects on one folder stand in for two programs; they have nothing in common but the
    // files.
    Collections here(folder());
    Collections there(folder());
    int heard = 0;
    there.changed = [&heard] { ++heard; };
    QVERIFY(here.create(QStringLiteral("Picks")));
    // Waits with the event loop running, since word of a changed file arrives through it.
    QTRY_COMPARE(namesOf(there), QStringList{"Picks"});
    here.set(QStringLiteral("Picks"), QStringLiteral("DejaVu Sans"), true);
    QTRY_VERIFY(there.contains(QStringLiteral("Picks"), QStringLiteral("DejaVu Sans")));
    QVERIFY(there.inAny(QStringLiteral("DejaVu Sans")));
    // Made under the lock on the file as it is, so neither change is lost.
    there.set(QStringLiteral("Picks"), QStringLiteral("Filler 01"), true);
    // No events are handled since the line before, so this object may not know of "Filler 01" yet.
    // Writing out only what it remembers would lose that family.
    here.set(QStringLiteral("Picks"), QStringLiteral("Filler 02"), true);
    QTRY_COMPARE(there.families(QStringLiteral("Picks")),
                 (QStringList{"DejaVu Sans", "Filler 01", "Filler 02"}));
    QVERIFY(here.rename(QStringLiteral("Picks"), QStringLiteral("Chosen")));
    QTRY_COMPARE(namesOf(there), QStringList{"Chosen"});
    // A rename has to take the three families along.
    QCOMPARE(there.families(QStringLiteral("Chosen")).size(), 3);
    here.remove(QStringLiteral("Chosen"));
    QTRY_COMPARE(namesOf(there), QStringList{});
    QVERIFY(!there.inAny(QStringLiteral("DejaVu Sans")));
    // Making, filling, renaming and deleting were each waited for. One change may be announced
    // more than once, so only a lower bound is asked.
    QVERIFY(heard >= 4);
}

// From the row menu, a row goes into a new collection: its tag gains the star,
// and the Collection choice keeps it alone; the shortlist is not touched.
void TstCollections::theRowMenuAddsToACollection()
{
    auto window = test::startProgram();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QStringList all = test::shownCaptions(*window);
    // The test uses all[1] and all[3], so it needs at least four rows.
    QVERIFY(all.size() > 3);
    const QString family = all[1];
    const QImage plain = tagImage(*window, family);

    // Alt+Down leads from the text box into the rows and Down goes one further, so the Menu key
    // opens the menu of the second row, all[1].
    QTest::keyClick(window->txtPreviewtext, Qt::Key_Down, Qt::AltModifier);
    QTest::keyClick(window->picHolder, Qt::Key_Down);
    QTest::keyClick(window->picHolder, Qt::Key_Menu);
    QMenu *menu = visibleMenu(*window, QStringLiteral("rowMenu"));
    QVERIFY(menu);
    auto *add = menu->findChild<QMenu *>(QStringLiteral("addToCollectionMenu"));
    QVERIFY(add);
    // Queued first, as trigger() below returns only after the name box has been answered.
    answerNameBox(QStringLiteral("Picks"));
    add->findChild<QAction *>(QStringLiteral("newCollection"))->trigger();
    // Triggering an action from code does not close its menu as a click would.
    menu->close();
    QTRY_VERIFY(tagImage(*window, family) != plain);
    QVERIFY(!window->fontRows().isShortlisted(family));
    QVERIFY(!QFile::exists(folder() + QLatin1String("/shortlist.txt")));
    // A new object reads the folder afresh, so this checks the files and not what the window
    // remembers.
    QCOMPARE(Collections(folder()).families(QStringLiteral("Picks")), QStringList{family});

    // The menu and the name box had the focus, and the key below needs the window to be active
    // again.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window->txtPreviewtext, Qt::Key_L, Qt::ControlModifier);
    auto *choice = control<QComboBox>(*window, QStringLiteral("showCollection"));
    QVERIFY(choice->isVisible());
    // Index 0 stands for no choice and 1 for the shortlist, so the user's own collections begin at
    // 2.
    QCOMPARE(choice->itemText(2), QStringLiteral("Picks"));
    choice->setCurrentIndex(2);
    QCOMPARE(test::shownCaptions(*window), QStringList{family});
    // The shortlist is a collection too.
    window->fontRows().setShortlisted(all[3], true);
    choice->setCurrentIndex(1);
    QCOMPARE(test::shownCaptions(*window), QStringList{all[3]});
    choice->setCurrentIndex(0);
    QCOMPARE(test::shownCaptions(*window), all);

    // Taken out again, the tag is as it was.
    QTest::mouseClick(control<QToolButton>(*window, QStringLiteral("showOnlyClose")),
                      Qt::LeftButton);
    // The shortlist and the collection are both undone and the view is scrolled to the top, so
    // that the last picture is taken under the same conditions as the first.
    window->fontRows().setShortlisted(all[3], false);
    window->VScroll->setValue(0);
    // Changed through an object the window does not know, so the star can only go once the window
    // has noticed the file; hence the wait.
    Collections(folder()).set(QStringLiteral("Picks"), family, false);
    QTRY_COMPARE(tagImage(*window, family), plain);
}

// "Save as Collection" keeps the bar's conditions; chosen again, the
// collection ticks them and the same rows show.
void TstCollections::aSmartCollectionReappliesItsConditions()
{
    auto window = test::startProgram();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTest::keyClick(window->txtPreviewtext, Qt::Key_L, Qt::ControlModifier);
    auto *monospace = control<QCheckBox>(*window, QStringLiteral("showMonospace"));
    QTest::mouseClick(monospace, Qt::LeftButton);
    const QStringList mono = test::shownCaptions(*window);
    // Some rows must go and some must stay, or the comparisons at the end would hold without any
    // narrowing.
    QVERIFY(!mono.isEmpty() && mono.size() < test::tagCaptions(*window).size());
    const QString count = control<QLabel>(*window, QStringLiteral("showCount"))->text();

    auto *button = control<QToolButton>(*window, QStringLiteral("showCollections"));
    // The click below opens the menu and may not return until it is closed, so the steps inside
    // the menu are queued beforehand and run while it is open.
    QTimer::singleShot(0, [&] {
        auto *menu = button->findChild<QMenu *>(QStringLiteral("collectionsMenu"));
        answerNameBox(QStringLiteral("Fixed pitch"));
        menu->findChild<QAction *>(QStringLiteral("saveAsCollection"))->trigger();
        menu->close();
    });
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_COMPARE(namesOf(Collections(folder())), QStringList{"Fixed pitch (smart)"});

    // Clears the conditions, so that the tick and the rows seen later can come only from the
    // collection.
    QTest::mouseClick(control<QPushButton>(*window, QStringLiteral("showAll")), Qt::LeftButton);
    QVERIFY(!monospace->isChecked());
    QCOMPARE(test::shownCaptions(*window), test::tagCaptions(*window));
    auto *choice = control<QComboBox>(*window, QStringLiteral("showCollection"));
    QCOMPARE(choice->itemText(2), QStringLiteral("Fixed pitch (smart)"));
    choice->setCurrentIndex(2);
    // The conditions go back into the bar's own controls, where the user can see and change them.
    QVERIFY(monospace->isChecked());
    QCOMPARE(test::shownCaptions(*window), mono);
    QCOMPARE(control<QLabel>(*window, QStringLiteral("showCount"))->text(), count);
}

QTEST_MAIN(TstCollections)
#include "tst_collections.moc"
