/*
 * Drives the font window with simulated keys, clicks and find text, and checks which row is
 * current and what acts on it. A typical test loads a window with a given list of font names,
 * waits until it is active, sends its keys and then asks the accessibility tree, the clipboard,
 * the row menu or the shortlist for the result. Rows count from 1 in the window's label arrays but
 * from 0 among the list's accessible children. The windows share one temporary configuration
 * folder, set up before the first test, so a test that shortlists fonts takes them off again or
 * clears the stored file first.
 */
#include "platform/check_box.h"
#include "platform/label.h"
#include "platform/picture_box.h"
#include "platform/text_box.h"
#include "platform/v_scroll_bar.h"
#include "rows/font_rows.h"
#include "test_support.h"
#include "typeset/face_choice.h"
#include "typeset/face_names.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>

using namespace platform;

namespace {

// The accessible side of the list widget. Its child(1) is the row at index 2 of lblFontLabel and
// lblFontItem.
QAccessibleInterface *rowsOf(const windows::FrmGlyphora &window)
{
    return QAccessible::queryAccessibleInterface(window.picHolder);
}

// The current row as a screen reader has it: the list's focus child, while the
// list has the focus.
QString accessibleFocus(const windows::FrmGlyphora &window)
{
    QAccessibleInterface *focused = rowsOf(window)->focusChild();
    // An empty string stands for both cases: no row is current, or one is but the list lacks the
    // focus.
    return focused && focused->state().focused ? focused->text(QAccessible::Name) : QString();
}

// The row named so, shown whole in the viewport, below any strip.
bool rowInView(const windows::FrmGlyphora &window, const QString &name)
{
    // Row numbers run on without gaps from 1, so the first one missing ends the search.
    for (int r = 1; window.lblFontLabel->exists(r); ++r) {
        const Label &tag = (*window.lblFontLabel)[r];
        if (tag.caption() != name)
            continue;
        const int top = test::topInWindow(window, tag);
        const QRect viewport = window.picMainHolder->geometry();
        // QRect::bottom() is the last line inside the rectangle, hence the + 1: with a top of 100
        // and a height of 300 it is 399, and a row that ends at 400 still fits.
        return top >= test::viewportTop(window) &&
               top + (*window.lblFontItem)[r].pixelRect().height() <= viewport.bottom() + 1;
    }
    return false;
}

// Menus opened earlier may still be children of the window under the same name, so the visible one
// is picked. Null when none is open.
QMenu *openRowMenu(const windows::FrmGlyphora &window)
{
    for (QMenu *menu : window.findChildren<QMenu *>(QStringLiteral("rowMenu"))) {
        if (menu->isVisible())
            return menu;
    }
    return nullptr;
}

// Texts keep their "&" marks, and a submenu shows up as its title alone.
QStringList captionsOf(const QMenu &menu)
{
    QStringList captions;
    for (const QAction *action : menu.actions())
        captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return captions;
}

// Searches depth first through submenus, so "&CSS" is found from the top menu although it sits
// under "Copy &As". The text must match with its "&"; null when no action has it.
QAction *actionOf(const QMenu &menu, const QString &text)
{
    for (QAction *action : menu.actions()) {
        if (action->text() == text)
            return action;
        if (action->menu())
            if (QAction *inner = actionOf(*action->menu(), text))
                return inner;
    }
    return nullptr;
}

// Keys as a test table names them.
QList<QKeyCombination> keysOf(const QString &names)
{
    QList<QKeyCombination> keys;
    // A name may carry a count after a star: "Alt+Down*3 Ctrl+D" gives four key presses.
    for (const QString &name : names.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList parts = name.split(QLatin1Char('*'));
        // The star is taken for the count, so a key written with "*" cannot be named in these
        // tables.
        const QKeySequence key(parts[0]);
        for (int i = 0; i < (parts.size() > 1 ? parts[1].toInt() : 1); ++i)
            keys << key[0];
    }
    return keys;
}

// The focus is looked up anew for each key, because a key can move it: after Alt+Down in the
// sample box, the next key has to go to the list. The target itself gets the key when nothing in
// it has the focus.
void press(QWidget *target, const QList<QKeyCombination> &keys)
{
    for (const QKeyCombination key : keys)
        QTest::keyClick(target->focusWidget() ? target->focusWidget() : target, key.key(),
                        key.keyboardModifiers());
}

// Keys as keysOf names them, and "=text" typed where the focus is, with "_" for a space.
void pressAndType(QWidget *target, const QString &steps)
{
    // Spaces part the steps, which is why typed text needs another sign for them. "Ctrl+F =0004
    // Return" opens the find field, types 0004 and presses Return.
    for (const QString &step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (step.startsWith(QLatin1Char('=')))
            QTest::keyClicks(target->focusWidget(),
                             step.mid(1).replace(QLatin1Char('_'), QLatin1Char(' ')));
        else
            press(target, keysOf(step));
    }
}

} // namespace

class TstCurrentRow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void nothingIsCurrentAtStartUp();
    void keysMoveTheCurrentRow_data();
    void keysMoveTheCurrentRow();
    void theFrameShowsOnlyWhileTheListHasFocus();
    void aClickMakesARowCurrent();
    void menuKeysOpenTheCurrentRowsMenu_data();
    void menuKeysOpenTheCurrentRowsMenu();
    void copyAsPutsEachFormOnTheClipboard_data();
    void copyAsPutsEachFormOnTheClipboard();
    void oddNamesAreEscaped_data();
    void oddNamesAreEscaped();
    void theCurrentRowIsTheAccessibleFocus();
    void narrowingMovesTheCurrentRowToOneShown();
    void aHiddenFirstRowGivesWayToTheNextShown_data();
    void aHiddenFirstRowGivesWayToTheNextShown();
    void controlDPutsTheCurrentRowOnTheShortlist();
    void commandsAreHeardOnTheCurrentRow_data();
    void commandsAreHeardOnTheCurrentRow();
    void theRowFoundBecomesCurrent_data();
    void theRowFoundBecomesCurrent();
    void commandsActOnTheRowFound_data();
    void commandsActOnTheRowFound();

private:
    // A member, so that the folder outlives every window the tests open; it is deleted along with
    // the test object.
    QTemporaryDir config_;
};

// The shortlist is kept away from the user's own.
void TstCurrentRow::initTestCase()
{
    // A failure here makes Qt Test skip the test functions, so none of them runs without the
    // folder.
    QVERIFY(config_.isValid());
    // QStandardPaths reads this variable on Linux for the place of configuration files, so it must
    // be set before a window looks for its shortlist.
    qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
}

void TstCurrentRow::nothingIsCurrentAtStartUp()
{
    auto window = test::startProgram();
    // A widget reports the focus only while its window is the active one, so the checks after this
    // would fail if they ran too early.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QVERIFY(window->txtPreviewtext->hasFocus());
    // A null frame means that no row is current.
    QVERIFY(window->picHolder->focusFrame().isNull());
    QCOMPARE(accessibleFocus(*window), QString());
}

// From the sample box the first Alt+Down makes the row at the top current; in
// the list the plain keys move it, and it always shows whole.
void TstCurrentRow::keysMoveTheCurrentRow_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("current");
    // Whether the list ends up scrolled away from its top.
    QTest::addColumn<bool>("scrolled");
    QTest::newRow("Alt+Down") << "Alt+Down"
                              << "Font 00001" << false;
    QTest::newRow("Alt+Down thrice") << "Alt+Down*3"
                                     << "Font 00003" << false;
    QTest::newRow("Alt+Up stops at the first") << "Alt+Down Alt+Up*2"
                                               << "Font 00001" << false;
    // The first key makes row 1 current and twenty more lead to row 21, which lies below what the
    // window shows at first.
    QTest::newRow("Down past the viewport") << "Alt+Down Down*20"
                                            << "Font 00021" << true;
    // The list must be back at its very top, not merely have row 1 in view.
    QTest::newRow("and back up") << "Alt+Down Down*20 Up*20"
                                 << "Font 00001" << false;
    QTest::newRow("End") << "Alt+Down End"
                         << "Font 00060" << true;
    // Ctrl+End reaches row 60, the last, and one more step leaves it there without wrapping round.
    QTest::newRow("Alt+Down stops at the last") << "Alt+Down Ctrl+End Alt+Down"
                                                << "Font 00060" << true;
    QTest::newRow("Home") << "Alt+Down End Home"
                          << "Font 00001" << false;
    QTest::newRow("Page Down") << "Alt+Down PgDown"
                               << "Font 00011" << true;
}

void TstCurrentRow::keysMoveTheCurrentRow()
{
    QFETCH(QString, keys);
    QFETCH(QString, current);
    QFETCH(bool, scrolled);
    auto window = test::loadWindow(test::numberedFonts(60));
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    press(window.get(), keysOf(keys));
    // The first Alt+Down of each table row has moved the focus from the sample box to the list.
    QVERIFY(window->picHolder->hasFocus());
    QCOMPARE(accessibleFocus(*window), current);
    QVERIFY(rowInView(*window, current));
    QCOMPARE(window->VScroll->value() > 0, scrolled);
    // Escape goes back to the sample box, and the row stays current.
    QTest::keyClick(window->picHolder, Qt::Key_Escape);
    QVERIFY(window->txtPreviewtext->hasFocus());
    QTest::keyClick(window->txtPreviewtext, Qt::Key_Down, Qt::AltModifier);
    // Alt+Down goes on from the row that stayed current instead of starting at the top. The number
    // follows "Font ": from "Font 00021" comes 21, and 22 is padded back to "Font 00022". The last
    // row has no next one and stays.
    QCOMPARE(accessibleFocus(*window),
             current == "Font 00060" ? current
                                     : QStringLiteral("Font %1").arg(current.mid(5).toInt() + 1, 5,
                                                                     10, QLatin1Char('0')));
}

// The frame is drawn around the current row while the list has the focus, and
// the list looks as at start-up once it has lost it.
void TstCurrentRow::theFrameShowsOnlyWhileTheListHasFocus()
{
    auto window = test::loadWindow(test::numberedFonts(10));
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // The picture without any frame, against which both later ones are compared.
    const QImage atStartUp = window->picHolder->grab().toImage();
    QTest::keyClick(window->txtPreviewtext, Qt::Key_Down, Qt::AltModifier);
    QTest::keyClick(window->picHolder, Qt::Key_Down);
    const QImage focused = window->picHolder->grab().toImage();
    const Label &tag = (*window->lblFontLabel)[2];
    const Label &sample = (*window->lblFontItem)[2];
    // Labels are placed in the list's content; adding the content's origin gives positions in the
    // widget, which are also those in the grabbed picture.
    const QRect row =
        (tag.pixelRect() | sample.pixelRect()).translated(window->picHolder->contentOrigin());
    QCOMPARE(window->picHolder->focusFrame().translated(window->picHolder->contentOrigin()), row);
    // The frame lies on the row's edges and over none of the other rows.
    int changedInRow = 0, changedElsewhere = 0;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            // The parentheses pick one of the two counters, and the ++ raises the one picked.
            if (focused.pixel(x, y) != atStartUp.pixel(x, y))
                ++(row.contains(x, y) ? changedInRow : changedElsewhere);
        }
    }
    // A single line across the row could change no more pixels than the row is wide, so this asks
    // for more than one edge.
    QVERIFY2(changedInRow > row.width(), qPrintable(QString::number(changedInRow)));
    QCOMPARE(changedElsewhere, 0);
    QTest::keyClick(window->picHolder, Qt::Key_Escape);
    QCOMPARE(window->picHolder->grab().toImage(), atStartUp);
}

void TstCurrentRow::aClickMakesARowCurrent()
{
    auto window = test::loadWindow(test::numberedFonts(10));
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    const Label &sample = (*window->lblFontItem)[4];
    // A point on the sample's text area, to the right of its centre, turned from content to widget
    // position.
    const QPoint onSample =
        sample.pixelRect().center() + window->picHolder->contentOrigin() + QPoint(40, 0);
    QTest::mouseClick(window->picHolder, Qt::LeftButton, {}, onSample);
    QVERIFY(window->picHolder->hasFocus());
    QCOMPARE(accessibleFocus(*window), QStringLiteral("Font 00004"));
    // The keys go on from the row clicked, not from the top.
    QTest::keyClick(window->picHolder, Qt::Key_Down);
    QCOMPARE(accessibleFocus(*window), QStringLiteral("Font 00005"));
}

void TstCurrentRow::menuKeysOpenTheCurrentRowsMenu_data()
{
    QTest::addColumn<QKeyCombination>("key");
    QTest::newRow("Shift+F10") << QKeyCombination(Qt::ShiftModifier, Qt::Key_F10);
    QTest::newRow("Menu") << QKeyCombination(Qt::Key_Menu);
}

// Makes row 2 current, opens its menu with the key and checks the entries, the place and that a
// command acts on that row. The menu is still open when keyClick returns, which lets the test look
// it up and use it.
void TstCurrentRow::menuKeysOpenTheCurrentRowsMenu()
{
    QFETCH(QKeyCombination, key);
    auto window = test::loadWindow({"DejaVu Sans", "DejaVu Serif", "FreeMono"});
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window->txtPreviewtext, Qt::Key_Down, Qt::AltModifier);
    QTest::keyClick(window->picHolder, Qt::Key_Down);
    QTest::keyClick(window->picHolder, key.key(), key.keyboardModifiers());
    QMenu *menu = openRowMenu(*window);
    QVERIFY(menu);
    // The whole menu in order, so a new, renamed or moved entry has to be entered here as well.
    QCOMPARE(captionsOf(*menu),
             (QStringList{"&Copy Font Name", "Copy &As", "-", "Font &Details…", "C&haracters…",
                          "Add to &Shortlist", "Add to &Collection", "-", "&Install", "&Remove…",
                          "-", "Show &Only…", "&Type Settings…"}));
    // Below the current row's tag.
    const Label &tag = (*window->lblFontLabel)[2];
    const QPoint below = window->picHolder->mapToGlobal(tag.pixelRect().bottomLeft() +
                                                        window->picHolder->contentOrigin());
    // One pixel either way is allowed, and the check covers the height alone.
    QVERIFY(qAbs(menu->pos().y() - below.y()) <= 1);
    actionOf(*menu, "&Copy Font Name")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("DejaVu Serif"));
    menu->close();
}

void TstCurrentRow::copyAsPutsEachFormOnTheClipboard_data()
{
    // Bold changes the style in the pattern and the file in the path, but not the CSS line, which
    // names the family alone.
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("copied");
    QTest::newRow("CSS") << false << "&CSS"
                         << "font-family: \"DejaVu Sans\";";
    QTest::newRow("CSS, bold") << true << "&CSS"
                               << "font-family: \"DejaVu Sans\";";
    // DejaVu Sans calls its regular style Book, and the pattern uses the font's own name for it.
    QTest::newRow("pattern") << false << "&fontconfig Pattern"
                             << "DejaVu Sans:style=Book";
    QTest::newRow("pattern, bold") << true << "&fontconfig Pattern"
                                   << "DejaVu Sans:style=Bold";
    // These two rows need the DejaVu fonts installed in this very folder.
    QTest::newRow("file") << false << "File &Path"
                          << "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    QTest::newRow("file, bold") << true << "File &Path"
                                << "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
}

void TstCurrentRow::copyAsPutsEachFormOnTheClipboard()
{
    QFETCH(bool, bold);
    QFETCH(QString, form);
    QFETCH(QString, copied);
    auto window = test::loadWindow({"DejaVu Sans", "DejaVu Serif"});
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    window->chkBold->setChecked(bold);
    // The two CSS rows expect the same text, so without this the second could pass on what the
    // first one left behind.
    QGuiApplication::clipboard()->clear();
    const QPoint onTag =
        (*window->lblFontLabel)[1].pixelRect().center() + window->picHolder->contentOrigin();
    // A right click as the list gets it, with the place both within the widget and on the screen.
    QContextMenuEvent click(QContextMenuEvent::Mouse, onTag, window->picHolder->mapToGlobal(onTag));
    // sendEvent returns after the event is handled, so the menu can be looked for at once.
    QApplication::sendEvent(window->picHolder, &click);
    QMenu *menu = openRowMenu(*window);
    QVERIFY(menu);
    // The row clicked is the current one.
    QCOMPARE(window->picHolder->focusFrame(),
             (*window->lblFontLabel)[1].pixelRect() | (*window->lblFontItem)[1].pixelRect());
    actionOf(*menu, form)->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    menu->close();
}

// Family names with characters that mean something in CSS strings or in fontconfig patterns, and
// the escaped form for each.
void TstCurrentRow::oddNamesAreEscaped_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("css");
    QTest::addColumn<QString>("pattern");
    QTest::newRow("plain") << "Noto Sans"
                           << "font-family: \"Noto Sans\";"
                           << "Noto Sans:style=Regular";
    // The name is A"B\C. CSS needs a backslash before both the quote and the backslash, the
    // pattern only before the backslash.
    QTest::newRow("quote and backslash") << "A\"B\\C"
                                         << "font-family: \"A\\\"B\\\\C\";"
                                         << "A\"B\\\\C:style=Regular";
    // In a pattern a colon starts a property, a hyphen a size and a comma another family, so each
    // gets a backslash; inside a CSS string they are plain characters.
    QTest::newRow("fontconfig's own") << "Foo:Bar-Baz,Qux"
                                      << "font-family: \"Foo:Bar-Baz,Qux\";"
                                      << "Foo\\:Bar\\-Baz\\,Qux:style=Regular";
    // CSS writes a line break as \a, and the space after it ends the escape. Without that space a
    // following letter from a to f would be read as part of the number.
    QTest::newRow("line break") << "Two\nLines"
                                << "font-family: \"Two\\a Lines\";"
                                << "Two\nLines:style=Regular";
}

void TstCurrentRow::oddNamesAreEscaped()
{
    QFETCH(QString, family);
    QFETCH(QString, css);
    QFETCH(QString, pattern);
    // Both functions are called directly, so no window and no installed font is needed.
    QCOMPARE(typeset::cssFontFamily(family), css);
    typeset::FaceChoice regular;
    regular.style = "Regular";
    QCOMPARE(typeset::fontconfigPattern(family, regular), pattern);
}

// The row's sample stands for it: named by the font, described by the sample
// and its styles. What is heard as it moves is checked on a real desktop.
void TstCurrentRow::theCurrentRowIsTheAccessibleFocus()
{
    auto window = test::loadWindow({"DejaVu Sans", "DejaVu Serif", "FreeMono"});
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // The style has to turn up at the end of every row's description.
    window->chkItalic->setChecked(true);
    QTest::keyClick(window->txtPreviewtext, Qt::Key_Down, Qt::AltModifier);
    QTest::keyClick(window->picHolder, Qt::Key_Down);
    QAccessibleInterface *rows = rowsOf(*window);
    QStringList focusable, focused;
    for (int i = 0; i < rows->childCount(); ++i) {
        const QAccessibleInterface *row = rows->child(i);
        const QString said =
            row->text(QAccessible::Name) + " | " + row->text(QAccessible::Description);
        // Every row can take the focus, but the second check below lets just one have it.
        if (row->state().focusable)
            focusable << said;
        if (row->state().focused)
            focused << said;
    }
    QCOMPARE(focusable, (QStringList{"DejaVu Sans | type your sample text here, Italic",
                                     "DejaVu Serif | type your sample text here, Italic",
                                     "FreeMono | type your sample text here, Italic"}));
    QCOMPARE(focused, QStringList{focusable[1]});
    // The second row is child 1, as children count from 0.
    QCOMPARE(rows->focusChild(), rows->child(1));
    // Back in the sample box, no row has the focus.
    QTest::keyClick(window->picHolder, Qt::Key_Escape);
    // The row is still the current one, but its focused state follows the list's own focus.
    QVERIFY(!rows->child(1)->state().focused);
    QVERIFY(QAccessible::queryAccessibleInterface(window->txtPreviewtext)->state().focused);
}

// The nearest row before it that still shows, or after it when none does.
void TstCurrentRow::narrowingMovesTheCurrentRowToOneShown()
{
    auto window = test::loadWindow(test::numberedFonts(30));
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    press(window.get(), keysOf("Alt+Down*25"));
    QCOMPARE(accessibleFocus(*window), QStringLiteral("Font 00025"));
    QTest::keyClick(window->picHolder, Qt::Key_F, Qt::ControlModifier);
    auto *find = test::control<QLineEdit>(*window, QStringLiteral("findText"));
    // Ticked before the text is typed, so the list narrows as the letters come in.
    test::control<QCheckBox>(*window, QStringLiteral("findNarrows"))->setChecked(true);
    QTest::keyClicks(find, QStringLiteral("0001"));
    // "0001" is found in Font 00001 and in Font 00010 to Font 00019, which makes eleven rows.
    QCOMPARE(test::shownCaptions(*window).size(), 11);
    // The focus is set directly, as a key such as Alt+Down could move the row on the way.
    window->picHolder->setFocus();
    // Row 25 is hidden now, and 19 is the nearest one before it that still shows.
    QCOMPARE(accessibleFocus(*window), QStringLiteral("Font 00019"));
    // The keys step over the hidden rows, and stop at the last shown.
    press(window.get(), keysOf("Up*9"));
    QCOMPARE(accessibleFocus(*window), QStringLiteral("Font 00010"));
    press(window.get(), keysOf("Up"));
    // From 10 a single step leads to 1, past the hidden rows 2 to 9.
    QCOMPARE(accessibleFocus(*window), QStringLiteral("Font 00001"));
    press(window.get(), keysOf("Down*20"));
    // Ten steps lead from 1 to 19; the other ten change nothing.
    QCOMPARE(accessibleFocus(*window), QStringLiteral("Font 00019"));
}

// With no shown row before it, the current row goes to the first one after it,
// not the one past that.
void TstCurrentRow::aHiddenFirstRowGivesWayToTheNextShown_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("current");
    // "0002" is in Font 00002 and in Font 00020 to Font 00029, so row 1 gives way to row 2.
    QTest::newRow("the first row") << "Alt+Down"
                                   << "0002"
                                   << "Font 00002";
    // With "Font " in front, 0001 no longer matches Font 00001. The rows shown start at 10, and
    // nothing is left before row 3.
    QTest::newRow("a row further down") << "Alt+Down*3"
                                        << "Font 0001"
                                        << "Font 00010";
}

void TstCurrentRow::aHiddenFirstRowGivesWayToTheNextShown()
{
    QFETCH(QString, keys);
    QFETCH(QString, find);
    QFETCH(QString, current);
    auto window = test::loadWindow(test::numberedFonts(30));
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    press(window.get(), keysOf(keys));
    QTest::keyClick(window->picHolder, Qt::Key_F, Qt::ControlModifier);
    test::control<QCheckBox>(*window, QStringLiteral("findNarrows"))->setChecked(true);
    QTest::keyClicks(test::control<QLineEdit>(*window, QStringLiteral("findText")), find);
    window->picHolder->setFocus();
    QCOMPARE(accessibleFocus(*window), current);
}

// Ctrl+D must act on row 2, the current one, and leave row 1 alone. The row menu then offers the
// way back, which also clears the shortlist for the tests that follow.
void TstCurrentRow::controlDPutsTheCurrentRowOnTheShortlist()
{
    auto window = test::loadWindow({"DejaVu Sans", "DejaVu Serif", "FreeMono"});
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    press(window.get(), keysOf("Alt+Down*2 Ctrl+D"));
    QVERIFY(window->fontRows().isShortlisted(QStringLiteral("DejaVu Serif")));
    QVERIFY(!window->fontRows().isShortlisted(QStringLiteral("DejaVu Sans")));
    QTest::keyClick(window->picHolder, Qt::Key_Menu);
    QMenu *menu = openRowMenu(*window);
    QVERIFY(menu);
    QAction *remove = actionOf(*menu, QStringLiteral("&Remove from Shortlist"));
    QVERIFY(remove);
    remove->trigger();
    menu->close();
    QVERIFY(!window->fontRows().isShortlisted(QStringLiteral("DejaVu Serif")));
}

void TstCurrentRow::commandsAreHeardOnTheCurrentRow_data()
{
    QTest::addColumn<QString>("keys");
    // The description expected of the current row. Where it is empty, that check is left out and
    // the sample box alone is looked at.
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("box");
    const QString text = QStringLiteral("type your sample text here");
    // The news comes first, then the sample text, and last the lasting fact that the row is on the
    // shortlist.
    QTest::newRow("added") << "Alt+Down Ctrl+D"
                           << "Added to the shortlist, " + text + ", On the shortlist" << QString();
    QTest::newRow("removed") << "Alt+Down Ctrl+D Ctrl+D"
                             << "Removed from the shortlist, " + text << QString();
    // A change of size shows in the sample box's description too, even while the list has the
    // focus.
    QTest::newRow("larger") << "Alt+Down Ctrl++"
                            << "Sample size 14 pt, " + text << "Sample size 14 pt";
    // After two steps the second size is told and not the first.
    QTest::newRow("smaller, twice") << "Alt+Down Ctrl+- Ctrl+-"
                                    << "Sample size 10 pt, " + text << "Sample size 10 pt";
    // The news is of the row it was said of, and of nothing after it.
    QTest::newRow("then a step on") << "Alt+Down Ctrl+D Down" << text << QString();
    QTest::newRow("then back to the box and down again")
        << "Alt+Down Ctrl++ Escape Alt+Down" << text << "Sample size 14 pt";
    // From the sample box, the box says it.
    QTest::newRow("from the sample box") << "Ctrl+D" << QString() << "Added to the shortlist";
}

// Ctrl+D and a size step change nothing a listener would notice on the row they
// act on: each is said first of the current row, which is told to have changed,
// while the list has the focus; the sample box says it while it has the focus.
void TstCurrentRow::commandsAreHeardOnTheCurrentRow()
{
    QFETCH(QString, keys);
    QFETCH(QString, row);
    QFETCH(QString, box);
    // Every window reads the shortlist from this file. A font left on it by an earlier row of the
    // table would make Ctrl+D take it off instead of adding it, so the file goes before the window
    // is loaded.
    QFile::remove(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
                  QStringLiteral("/shortlist.txt"));
    auto window = test::loadWindow({"DejaVu Sans", "DejaVu Serif", "FreeMono"});
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    press(window.get(), keysOf(keys));
    // This may be null when the keys never went to the list, so it is tested before use.
    QAccessibleInterface *current = rowsOf(*window)->focusChild();
    if (!row.isEmpty()) {
        QVERIFY(current && current->state().focused);
        QCOMPARE(current->text(QAccessible::Description), row);
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(window->txtPreviewtext)
                 ->text(QAccessible::Description),
             box);
}

// The row a find went to is the one the list takes up, whichever key takes the
// focus there, not the row after the one that was current before.
void TstCurrentRow::theRowFoundBecomesCurrent_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("current");
    // Row 3 is current before the find, so an Alt+Down that took no notice of the find would end
    // on Font 00004.
    const QString before = QStringLiteral("Alt+Down*3 Ctrl+F =00040 ");
    QTest::newRow("Alt+Down") << before + "Alt+Down"
                              << "Font 00040";
    QTest::newRow("Alt+Up") << before + "Alt+Up"
                            << "Font 00040";
    QTest::newRow("Down from the find field") << before + "Down"
                                              << "Font 00040";
    QTest::newRow("Ctrl+Enter in the find field") << before + "Ctrl+Return"
                                                  << "Font 00040";
    QTest::newRow("with none current before") << "Ctrl+F =00040 Alt+Down"
                                              << "Font 00040";
    // "0004" first matches Font 00004; Return goes on to the next match, Font 00040.
    QTest::newRow("the next match") << "Alt+Down*3 Ctrl+F =0004 Return Alt+Down"
                                    << "Font 00040";
    // The matches are Font 00004 and Font 00040 to Font 00049, so going back from the first one
    // leads to the last.
    QTest::newRow("the previous match, wrapping round")
        << "Alt+Down*3 Ctrl+F =0004 Shift+Return Down"
        << "Font 00049";
    QTest::newRow("after Escape from the find field") << before + "Escape Alt+Down"
                                                      << "Font 00040";
    // Down takes up Font 00004 in the list, and F3 moves on from there to the next match.
    QTest::newRow("F3 while the list has the focus") << "Ctrl+F =0004 Down F3"
                                                     << "Font 00040";
    QTest::newRow("then on from it") << before + "Alt+Down Alt+Down"
                                     << "Font 00041";
    // With no match, the step goes on from row 3 as if there had been no find.
    QTest::newRow("a find that misses leaves the row") << "Alt+Down*3 Ctrl+F =zz Alt+Down"
                                                       << "Font 00004";
    // "Click" is no key but marks where the test uses the mouse. The click makes row 41 current,
    // just below the row found, and Down leads to 42.
    QTest::newRow("a click after the find wins") << before + "Click Down"
                                                 << "Font 00042";
}

void TstCurrentRow::theRowFoundBecomesCurrent()
{
    QFETCH(QString, keys);
    QFETCH(QString, current);
    auto window = test::loadWindow(test::numberedFonts(60));
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // This is -1 without a "Click", and left(-1) gives the whole string, so all the keys are sent
    // at once.
    const qsizetype click = keys.indexOf(QLatin1String("Click"));
    pressAndType(window.get(), keys.left(click));
    if (click >= 0) {
        // On the row under the one found, at the top.
        const QPoint below(window->width() / 2, test::viewportTop(*window) + 40);
        // The point is reckoned in the window and then mapped into the list, which receives the
        // click.
        QTest::mouseClick(window->picHolder, Qt::LeftButton, {},
                          window->picHolder->mapFrom(window.get(), below));
        // Skips the five letters of "Click" and sends the keys after it.
        pressAndType(window.get(), keys.mid(click + 5));
    }
    QVERIFY(window->picHolder->hasFocus());
    QCOMPARE(accessibleFocus(*window), current);
    QVERIFY(rowInView(*window, current));
}

// What is framed is what the next command acts on, from the list or the field.
void TstCurrentRow::commandsActOnTheRowFound_data()
{
    QTest::addColumn<QString>("keys");
    // Names in the order of the rows, not in the order they were added: 7 comes before 12, though
    // 12 was put on first.
    QTest::addColumn<QString>("shortlisted");
    QTest::addColumn<QString>("named");
    // Ctrl+A selects the old find text, so the new text replaces it instead of being added to its
    // end.
    QTest::newRow("Alt+Down, Ctrl+D, a second find")
        << "Ctrl+F =Font_00012 Alt+Down Ctrl+D Ctrl+F Ctrl+A =Font_00007 Alt+Down Ctrl+D"
        << "Font 00007, Font 00012"
        << "Font 00007";
    // The focus never goes back to the list, yet Ctrl+D takes the row found and not row 1, which
    // was current before.
    QTest::newRow("Ctrl+D in the find field") << "Alt+Down Ctrl+F =Font_00009 Ctrl+D"
                                              << "Font 00009"
                                              << "Font 00009";
    QTest::newRow("after Escape") << "Alt+Down*2 Ctrl+F =Font_00015 Escape Ctrl+D"
                                  << "Font 00015"
                                  << "Font 00015";
}

void TstCurrentRow::commandsActOnTheRowFound()
{
    QFETCH(QString, keys);
    QFETCH(QString, shortlisted);
    QFETCH(QString, named);
    auto window = test::loadWindow(test::numberedFonts(30));
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    pressAndType(window.get(), keys);
    QStringList listed;
    for (const QString &name : test::tagCaptions(*window)) {
        if (window->fontRows().isShortlisted(name))
            listed << name;
    }
    QCOMPARE(listed.join(QLatin1String(", ")), shortlisted);
    // The next row's window reads the same stored shortlist, and a name left on it would turn up
    // in that row's result.
    for (const QString &name : listed)
        window->fontRows().setShortlisted(name, false);
    // The row menu, from the list, is the same row's.
    window->picHolder->setFocus();
    QTest::keyClick(window->picHolder, Qt::Key_F10, Qt::ShiftModifier);
    QMenu *menu = openRowMenu(*window);
    QVERIFY(menu);
    actionOf(*menu, "&Copy Font Name")->trigger();
    // Closed before the comparison, since a failing one returns from the function at once.
    menu->close();
    QCOMPARE(QGuiApplication::clipboard()->text(), named);
}

// The windows and menus need a full QApplication, which this makes before the tests run.
QTEST_MAIN(TstCurrentRow)
#include "tst_current_row.moc"
