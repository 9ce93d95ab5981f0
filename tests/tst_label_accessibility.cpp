/*
 * Checks what a screen reader is told about the program's windows: names, roles, descriptions,
 * places and order. The tests load a window with a given list of fonts, change it by scrolling,
 * typing, hiding labels or opening strips, and read it back through Qt's accessibility interfaces.
 * Labels get their interfaces from the form or panel that holds them, and much here guards the
 * agreement between child(), indexOfChild() and childAt(). A row is one item made of a tag and a
 * sample, and label index 0 is a hidden template, so fonts start at index 1.
 */
#include "platform/check_box.h"
#include "platform/command_button.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/label_accessibility.h"
#include "platform/picture_box.h"
#include "platform/text_box.h"
#include "platform/v_scroll_bar.h"
#include "test_support.h"
#include "windows/frm_glyphora_splash.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace platform;

namespace {

QAccessibleInterface *rowsOf(const windows::FrmGlyphora &window)
{
    // Qt keeps the interface it returns and gives the same one for the same widget, so the caller
    // must not delete it, and pointers from separate calls can be compared.
    return QAccessible::queryAccessibleInterface(window.picHolder);
}

// Row r is item r - 1: the hidden templates are no children, then comes one item
// per row.
QAccessibleInterface *itemOfRow(const windows::FrmGlyphora &window, int row)
{
    // Right only while the rows before this one show. Hidden rows are not counted as children:
    // with row 2 hidden, child 1 is row 3.
    return rowsOf(window)->child(row - 1);
}

QStringList namesAndDescriptions(QAccessibleInterface *host)
{
    QStringList found;
    for (int i = 0; i < host->childCount(); ++i) {
        QAccessibleInterface *child = host->child(i);
        // Children marked invisible are left out, so a test that must rule them out altogether has
        // to compare childCount() as well.
        if (!child->state().invisible)
            found << child->text(QAccessible::Name) + " | " + child->text(QAccessible::Description);
    }
    return found;
}

} // namespace

// The slots share no members: each one builds its own window, or a bare form in one case, and lets
// it go at the end.
class TstLabelAccessibility : public QObject {
    Q_OBJECT
private slots:
    void childrenAreMadeOnlyWhenAsked();
    void rowsAreItemsOfOneList_data();
    void rowsAreItemsOfOneList();
    void samplesFollowTheTypedText();
    void hiddenLabelsAreNoChildren();
    void scrolledOutRowsAreOffscreen_data();
    void scrolledOutRowsAreOffscreen();
    void childAtFindsTheRowUnderAPoint();
    void aNarrowedListIsHeardWhereItsRowsShow_data();
    void aNarrowedListIsHeardWhereItsRowsShow();
    void theWindowShowsItsOwnLabel();
    void controlsAreNamedByTheirCaptions_data();
    void controlsAreNamedByTheirCaptions();
    void aLabelThatLeavesTakesItsChildWithIt();
    void onlyWindowsThatShowAreExposed();
    void controlsAreInScreenOrder();
    void findNamesItsButtonAndSaysItsCount();
    void childrenGoWithTheWindow();
    void stripsAreThereOnlyWhileTheyShow_data();
    void stripsAreThereOnlyWhileTheyShow();
};

// Counting 20000 rows must create no interface, and asking for the last row must create that one
// and no other; asking again has to return the same pointer without adding a second.
void TstLabelAccessibility::childrenAreMadeOnlyWhenAsked()
{
    auto window = test::loadWindow(test::numberedFonts(20000));
    auto *rows = dynamic_cast<LabelHostAccessible *>(rowsOf(*window));
    QVERIFY(rows);
    QCOMPARE(rows->childCount(), 20000);
    QCOMPARE(rows->labelInterfaceCount(), 0);

    QAccessibleInterface *last = rows->child(rows->childCount() - 1);
    QVERIFY(last);
    QCOMPARE(rows->labelInterfaceCount(), 1);
    QCOMPARE(rows->child(rows->childCount() - 1), last);
    QCOMPARE(rows->labelInterfaceCount(), 1);
    QCOMPARE(last->text(QAccessible::Name), QStringLiteral("Font 20000"));
    QCOMPARE(rows->indexOfChild(last), rows->childCount() - 1);
    QCOMPARE(last->parent(), rows);
    // Valid indexes end at childCount() - 1 = 19999; child(20000) has to be null.
    QVERIFY(!rows->child(rows->childCount()));
}

void TstLabelAccessibility::rowsAreItemsOfOneList_data()
{
    QTest::addColumn<QStringList>("fonts");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QStringList>("items");
    const QString text = QStringLiteral(" | type your sample text here");
    // The order ignores case: by character codes alone "Beta" and "Zeta" would come before
    // "alpha".
    QTest::newRow("sorted") << QStringList{"Zeta", "alpha", "Beta"} << QStringList{}
                            << QStringList{"alpha" + text, "Beta" + text, "Zeta" + text};
    QTest::newRow("one font") << QStringList{"DejaVu Sans"} << QStringList{}
                              << QStringList{"DejaVu Sans" + text};
    QTest::newRow("a row hidden") << QStringList{"Zeta", "alpha", "Beta"} << QStringList{"Beta"}
                                  << QStringList{"alpha" + text, "Zeta" + text};
    QTest::newRow("every row hidden")
        << QStringList{"alpha", "Beta"} << QStringList{"alpha", "Beta"} << QStringList{};
}

// One list named "Fonts", one item per row shown, each named by its font once
// and found again at its place, which is its position in the list.
void TstLabelAccessibility::rowsAreItemsOfOneList()
{
    QFETCH(QStringList, fonts);
    QFETCH(QStringList, hidden);
    QFETCH(QStringList, items);
    auto window = test::loadWindow(fonts);
    // Index 0 is the hidden template, so the loop starts at 1. Tag and sample are hidden together,
    // as they make up one item.
    for (int row = 1; row < window->lblFontLabel->count(); ++row) {
        const bool hide = hidden.contains((*window->lblFontLabel)[row].caption());
        (*window->lblFontLabel)[row].setVisible(!hide);
        (*window->lblFontItem)[row].setVisible(!hide);
    }
    QAccessibleInterface *rows = rowsOf(*window);
    QCOMPARE(rows->role(), QAccessible::List);
    QCOMPARE(rows->text(QAccessible::Name), QStringLiteral("Fonts"));
    QCOMPARE(namesAndDescriptions(rows), items);
    // Checked besides the names, because namesAndDescriptions() skips invisible children and would
    // not notice a hidden row still being counted.
    QCOMPARE(rows->childCount(), int(items.size()));
    for (int i = 0; i < rows->childCount(); ++i) {
        QAccessibleInterface *item = rows->child(i);
        QCOMPARE(item->role(), QAccessible::ListItem);
        QCOMPARE(item->parent(), rows);
        QCOMPARE(rows->indexOfChild(item), i);
        QCOMPARE(item->childCount(), 0);
    }
}

void TstLabelAccessibility::samplesFollowTheTypedText()
{
    auto window = test::loadWindow({"DejaVu Sans", "DejaVu Serif"});
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // The box starts with "type your sample text here". The first key replaces all but its first
    // letter, so typing "A" leaves "tA".
    QTest::keyClicks(window->txtPreviewtext, QStringLiteral("A"));
    QCOMPARE(namesAndDescriptions(rowsOf(*window)),
             (QStringList{"DejaVu Sans | tA", "DejaVu Serif | tA"}));
    // The styles are said after the text.
    window->chkBold->setChecked(true);
    window->chkUnderline->setChecked(true);
    QCOMPARE(namesAndDescriptions(rowsOf(*window)).at(1),
             QStringLiteral("DejaVu Serif | tA, Bold, Underline"));
}

// The hidden templates, and rows hidden later, are not there for a listener.
void TstLabelAccessibility::hiddenLabelsAreNoChildren()
{
    auto window = test::loadWindow({"DejaVu Sans", "DejaVu Serif", "FreeMono"});
    QAccessibleInterface *rows = rowsOf(*window);
    QCOMPARE(rows->childCount(), 3);
    QCOMPARE(rows->child(0)->text(QAccessible::Name), QStringLiteral("DejaVu Sans"));
    // This interface is kept while its row is hidden: it then has no place in the list, -1, and
    // gets its old index 1 back when the row shows again.
    QAccessibleInterface *serif = rows->child(1);
    QCOMPARE(serif->text(QAccessible::Name), QStringLiteral("DejaVu Serif"));

    (*window->lblFontLabel)[2].setVisible(false);
    (*window->lblFontItem)[2].setVisible(false);
    QCOMPARE(rows->childCount(), 2);
    QCOMPARE(rows->indexOfChild(serif), -1);
    QCOMPARE(rows->child(1)->text(QAccessible::Name), QStringLiteral("FreeMono"));
    QCOMPARE(rows->indexOfChild(rows->child(1)), 1);

    (*window->lblFontLabel)[2].setVisible(true);
    (*window->lblFontItem)[2].setVisible(true);
    QCOMPARE(rows->childCount(), 3);
    QCOMPARE(rows->indexOfChild(serif), 1);
}

void TstLabelAccessibility::scrolledOutRowsAreOffscreen_data()
{
    // 40 rows, 33 pixels apart, in a viewport 351 pixels high.
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("firstShowing");
    QTest::addColumn<int>("lastShowing");
    // A row is its tag and its sample, as tall as the pitch: the row above the
    // viewport's top reaches the panel's border line.
    QTest::newRow("top") << 0 << 1 << 11;
    // Measured from the top of row 1, a quarter of the 40 rows is 10 * 33 = 330 pixels. The view
    // then ends at 330 + 351 = 681, inside row 21, which runs from 660 to 693; row 10 ends at 330
    // and meets the border line.
    QTest::newRow("a quarter down") << 25 << 10 << 21;
    QTest::newRow("half way") << 50 << 20 << 31;
    // The end of the bar shows the last rows, down to the panel's foot.
    QTest::newRow("the end") << 100 << 30 << 40;
}

void TstLabelAccessibility::scrolledOutRowsAreOffscreen()
{
    QFETCH(int, value);
    QFETCH(int, firstShowing);
    QFETCH(int, lastShowing);
    auto window = test::loadWindow(test::numberedFonts(40));
    window->VScroll->setValue(value);
    for (int row = 1; row <= 40; ++row) {
        const QAccessible::State state = itemOfRow(*window, row)->state();
        const bool inView = row >= firstShowing && row <= lastShowing;
        // Both directions are checked: rows in view must not be offscreen and the others must be.
        // Scrolled out is not hidden, so invisible stays off for all 40.
        QVERIFY2(state.offscreen != inView, qPrintable(QString::number(row)));
        QVERIFY(!state.invisible);
    }
}

void TstLabelAccessibility::aNarrowedListIsHeardWhereItsRowsShow_data()
{
    // The names are those among Font 00001 to Font 00040 that contain the text: for "2" these are
    // 2, 12, 20 to 29 and 32, thirteen rows in all.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");
    // More rows than the viewport's eleven stay, and the last of them move up
    // from far below, to where nothing has painted them yet.
    QTest::newRow("the twenties move up")
        << "2" << QStringList{"Font 00002", "Font 00012", "Font 00020", "Font 00021", "Font 00022",
                              "Font 00023", "Font 00024", "Font 00025", "Font 00026", "Font 00027",
                              "Font 00028", "Font 00029", "Font 00032"};
    QTest::newRow("the teens and more move up")
        << "1" << QStringList{"Font 00001", "Font 00010", "Font 00011", "Font 00012", "Font 00013",
                              "Font 00014", "Font 00015", "Font 00016", "Font 00017", "Font 00018",
                              "Font 00019", "Font 00021", "Font 00031"};
}

// A narrowed list is heard as the rows it shows, in order, each item where its
// row shows, one pitch under the one before, in view or below it.
void TstLabelAccessibility::aNarrowedListIsHeardWhereItsRowsShow()
{
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    auto window = test::loadWindow(test::numberedFonts(40));
    QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(test::control<QLineEdit>(*window, QStringLiteral("findText")), text);
    QTest::mouseClick(test::control<QAbstractButton>(*window, QStringLiteral("findNarrows")),
                      Qt::LeftButton);
    // Lets events still queued run, so that the places read below are the settled ones.
    QCoreApplication::processEvents();
    QAccessibleInterface *rows = rowsOf(*window);
    QCOMPARE(rows->childCount(), int(names.size()));
    const QRect first = rows->child(0)->rect();
    const int pitch = rows->child(1)->rect().top() - first.top();
    QCOMPARE(pitch, 33);
    const QRect viewport = rows->rect();
    for (int i = 0; i < rows->childCount(); ++i) {
        QAccessibleInterface *item = rows->child(i);
        QCOMPARE(item->text(QAccessible::Name), names[i]);
        // The place is worked out from the first row and not read from the labels, so a row that
        // kept its place from the full list would be caught.
        QCOMPARE(item->rect(), first.translated(0, i * pitch));
        QVERIFY(!item->state().invisible);
        QCOMPARE(bool(item->state().offscreen), !viewport.intersects(item->rect()));
        QCOMPARE(rows->indexOfChild(item), i);
    }
    // Thirteen rows are more than the view holds: the last starts 12 * 33 = 396 pixels under the
    // first, past the viewport's 351.
    QVERIFY(rows->child(rows->childCount() - 1)->state().offscreen);
}

// A row's item covers its tag, its sample and the gap between them.
void TstLabelAccessibility::childAtFindsTheRowUnderAPoint()
{
    auto window = test::loadWindow(test::numberedFonts(40));
    // At 50, rows 20 to 31 are in view, so row 21 can be pointed at.
    window->VScroll->setValue(50);
    QAccessibleInterface *rows = rowsOf(*window);
    QAccessibleInterface *item = itemOfRow(*window, 21);
    const platform::Label &tag = (*window->lblFontLabel)[21];
    const platform::Label &sample = (*window->lblFontItem)[21];
    // Turns a label's rectangle in the panel's contents into screen coordinates, which is what
    // rect() and childAt() of an interface use.
    const auto onScreen = [&](const platform::Label &label) {
        const QRect r = label.pixelRect().translated(window->picHolder->contentOrigin());
        return QRect(window->picHolder->mapToGlobal(r.topLeft()), r.size());
    };
    QCOMPARE(item->rect(), onScreen(tag) | onScreen(sample));
    QVERIFY(rows->rect().contains(item->rect()));
    // The third point lies half way between the tag's right edge and the sample's left edge, on
    // neither label, and still has to find the row.
    for (const QPoint point : {onScreen(tag).center(), onScreen(sample).center(),
                               QPoint((onScreen(tag).right() + onScreen(sample).left()) / 2,
                                      onScreen(tag).center().y())})
        QCOMPARE(rows->childAt(point.x(), point.y()), item);
    // 20 pixels under the tag is less than one pitch of 33, so the point falls in the very next
    // row.
    QCOMPARE(rows->childAt(onScreen(tag).center().x(), onScreen(tag).bottom() + 20),
             itemOfRow(*window, 22));
    // Row 1 is far above the viewport, where nothing can be pointed at.
    QVERIFY(!rows->rect().contains(itemOfRow(*window, 1)->rect().center()));
}

void TstLabelAccessibility::theWindowShowsItsOwnLabel()
{
    auto window = test::loadWindow({"DejaVu Sans"});
    QAccessibleInterface *form = QAccessible::queryAccessibleInterface(window.get());
    QCOMPARE(form->text(QAccessible::Name), QStringLiteral("Zarnitz Glyphora"));
    // Both windows are windows to a screen reader; the panel of rows is a list.
    QCOMPARE(form->role(), QAccessible::Window);
    QCOMPARE(QAccessible::queryAccessibleInterface(window->splash())->role(), QAccessible::Window);
    QCOMPARE(rowsOf(*window)->role(), QAccessible::List);
    QAccessibleInterface *label = nullptr;
    for (int i = 0; i < form->childCount(); ++i) {
        if (form->child(i)->role() == QAccessible::StaticText)
            label = form->child(i);
    }
    QVERIFY(label);
    QCOMPARE(label->text(QAccessible::Name), QStringLiteral("Sample Text"));
    QVERIFY(!label->state().offscreen);
    // childAt() has to find both kinds of children: the label here and a real widget, the text
    // box, below.
    QCOMPARE(form->childAt(label->rect().center().x(), label->rect().center().y()), label);
    QAccessibleInterface *box = QAccessible::queryAccessibleInterface(window->txtPreviewtext);
    QCOMPARE(form->childAt(box->rect().center().x(), box->rect().center().y()), box);
}

void TstLabelAccessibility::controlsAreNamedByTheirCaptions_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::newRow("text box") << "txtPreviewtext" << QAccessible::EditableText << "Sample Text";
    QTest::newRow("scroll bar") << "VScroll" << QAccessible::ScrollBar << "Rows";
    QTest::newRow("bold") << "chkBold" << QAccessible::CheckBox << "Bold";
    QTest::newRow("italic") << "chkItalic" << QAccessible::CheckBox << "Italic";
    QTest::newRow("underline") << "chkUnderline" << QAccessible::CheckBox << "Underline";
    QTest::newRow("font") << "cmdFontColor" << QAccessible::Button << "Font";
    QTest::newRow("back") << "cmdBackround" << QAccessible::Button << "Back";
    // Qt on Linux would name it by its choice, "Any script".
    QTest::newRow("script") << "showScript" << QAccessible::ComboBox << "Script";
}

void TstLabelAccessibility::controlsAreNamedByTheirCaptions()
{
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    auto window = test::loadWindow({"DejaVu Sans"});
    // The table gives object names, so renaming a control in the window breaks its row here.
    auto *widget = window->findChild<QWidget *>(control);
    QVERIFY(widget);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    QCOMPARE(accessible->role(), role);
    QCOMPARE(accessible->text(QAccessible::Name), name);
}

void TstLabelAccessibility::aLabelThatLeavesTakesItsChildWithIt()
{
    Form form;
    auto first = std::make_unique<Label>();
    first->setCaption(QStringLiteral("first"));
    first->setContainer(&form);
    Label second;
    second.setCaption(QStringLiteral("second"));
    second.setContainer(&form);
    QAccessibleInterface *host = QAccessible::queryAccessibleInterface(&form);
    // Labels come after the form's widgets, and there are two, so this is the index of the first
    // label.
    const int widgets = host->childCount() - 2;

    QAccessibleInterface *old = host->child(widgets);
    QCOMPARE(old->text(QAccessible::Name), QStringLiteral("first"));
    // The id is kept, not the pointer: the interface has to go with its label, and an id that is
    // no longer known can still be looked up and gives null.
    const QAccessible::Id oldId = QAccessible::uniqueId(old);
    first.reset();

    QCOMPARE(host->childCount(), widgets + 1);
    QAccessibleInterface *now = host->child(widgets);
    QCOMPARE(now->text(QAccessible::Name), QStringLiteral("second"));
    QVERIFY(!QAccessible::accessibleInterface(oldId));
    QCOMPARE(host->indexOfChild(now), widgets);
}

void TstLabelAccessibility::childrenGoWithTheWindow()
{
    auto window = test::loadWindow({"DejaVu Sans"});
    const QAccessible::Id tag = QAccessible::uniqueId(itemOfRow(*window, 1));
    // Looked up once while the window lives; without that, a null afterwards would prove nothing.
    QVERIFY(QAccessible::accessibleInterface(tag));
    window.reset();
    QVERIFY(!QAccessible::accessibleInterface(tag));
}

// The splash screen has come and gone before the main window shows.
void TstLabelAccessibility::onlyWindowsThatShowAreExposed()
{
    auto window = test::loadWindow({"DejaVu Sans"});
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The splash screen still exists and has a native window, so its absence from the list below
    // comes from not showing, not from never having been made.
    QVERIFY(window->splash() && window->splash()->windowHandle());
    QAccessibleInterface *application = QAccessible::queryAccessibleInterface(qApp);
    QList<QObject *> windows;
    for (int i = 0; i < application->childCount(); ++i) {
        windows << application->child(i)->object();
        QCOMPARE(application->indexOfChild(application->child(i)), i);
    }
    QCOMPARE(windows, QList<QObject *>{window.get()});
    // Asking for the splash screen's index must agree with the list it is absent from.
    QCOMPARE(application->indexOfChild(QAccessible::queryAccessibleInterface(window->splash())),
             -1);
}

static QStringList shownChildren(QAccessibleInterface *parent)
{
    QStringList shown;
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface *child = parent->child(i);
        // A child that indexOfChild() does not find at its own index adds an extra entry, which
        // makes the comparison of the list fail and tells why.
        if (parent->indexOfChild(child) != i)
            shown << QStringLiteral("(not found again)");
        if (!child->state().invisible && child->role() != QAccessible::StaticText)
            shown << child->text(QAccessible::Name);
    }
    return shown;
}

// Line by line from the top, each line from the left: the text box, then the
// checks and the two buttons, then the list.
void TstLabelAccessibility::controlsAreInScreenOrder()
{
    auto window = test::loadWindow({"DejaVu Sans"});
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QAccessibleInterface *form = QAccessible::queryAccessibleInterface(window.get());
    const QStringList order = shownChildren(form);
    // Only the first six names are compared; the seventh child, the list, is just counted below.
    QCOMPARE(order.mid(0, 6),
             (QStringList{"Sample Text", "Bold", "Italic", "Underline", "Font", "Back"}));
    // The list's viewport comes last; the button under "Font" follows it, not the list.
    QCOMPARE(order.size(), 7);
}

void TstLabelAccessibility::findNamesItsButtonAndSaysItsCount()
{
    auto window = test::loadWindow({"DejaVu Sans", "DejaVu Serif", "FreeMono"});
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window->txtPreviewtext, Qt::Key_F, Qt::ControlModifier);
    auto *find = test::control<QLineEdit>(*window, QStringLiteral("findText"));
    QVERIFY(find->hasFocus());
    // Matches two of the three fonts, whatever the case of the letters; the count in the
    // description follows from that, and Return moves on to the second match.
    QTest::keyClicks(find, QStringLiteral("dejavu"));
    // Every button of the window and its strips, the find field's clear button among them.
    QTest::keyClick(window->txtPreviewtext, Qt::Key_L, Qt::ControlModifier);
    QTest::keyClick(find, Qt::Key_F, Qt::ControlModifier);
    const auto buttons = window->findChildren<QAbstractButton *>();
    // Guards the loop: with few or no buttons found it would pass without checking much.
    QVERIFY(buttons.size() > 6);
    for (QAbstractButton *button : buttons) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button);
        QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), qPrintable(button->objectName()));
    }
    QAccessibleInterface *field = QAccessible::queryAccessibleInterface(find);
    QCOMPARE(field->text(QAccessible::Description), QStringLiteral("1 of 2"));
    QTest::keyClick(find, Qt::Key_Return);
    QCOMPARE(field->text(QAccessible::Description), QStringLiteral("2 of 2"));
    QTest::keyClicks(find, QStringLiteral("x"));
    QCOMPARE(field->text(QAccessible::Description), QStringLiteral("No match"));
}

// A step as a person takes it: keys to the focus ("Ctrl+F"), text typed
// ("type zzz"), a click on a control by its name ("click closeNote"), or a note
// for the note strip ("note").
void perform(windows::FrmGlyphora &window, const QString &step)
{
    // The focus is looked up anew for each step, so a step acts where the one before left it:
    // after "Ctrl+F" a "type zzz" goes to the find field. With no focus the window itself gets the
    // keys.
    QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
    if (step.startsWith(QLatin1String("type ")))
        QTest::keyClicks(focus, step.mid(5));
    else if (step.startsWith(QLatin1String("click ")))
        QTest::mouseClick(test::control<QAbstractButton>(window, step.mid(6)), Qt::LeftButton);
    else if (step == QLatin1String("note"))
        window.showNotes({QStringLiteral("1 file in /tmp was not a font")});
    else
        QTest::keySequence(focus, QKeySequence(step));
}

// The window's children as assistive technology has them, by object name.
QStringList childNames(QAccessibleInterface *form)
{
    QStringList names;
    // A child without an object is left out, so a position in this list is the child's index only
    // if no such child comes before it. stripsAreThereOnlyWhileTheyShow() uses it as an index.
    for (int i = 0; i < form->childCount(); ++i) {
        if (const QObject *object = form->child(i)->object())
            names << object->objectName();
    }
    return names;
}

void TstLabelAccessibility::stripsAreThereOnlyWhileTheyShow_data()
{
    // strip and parent are object names, and an empty parent means the window. name is checked
    // only if it is not empty. showing and hiding are steps for perform(), carried out in order.
    QTest::addColumn<QString>("strip");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("showing");
    QTest::addColumn<QStringList>("hiding");
    QTest::newRow("find") << "findField" << QString() << "Find" << QStringList{"Ctrl+F"}
                          << QStringList{"Escape"};
    QTest::newRow("show only") << "showOnlyBar" << QString() << QString() << QStringList{"Ctrl+L"}
                               << QStringList{"click showOnlyClose"};
    QTest::newRow("note") << "noteStrip" << QString() << QString() << QStringList{"note"}
                          << QStringList{"click closeNote"};
    // The click on findNarrows may take the focus, so Ctrl+F comes again before the typing.
    // Selecting and deleting the text afterwards brings the fonts back, and the message goes.
    QTest::newRow("no font matches")
        << "noMatch" << QString() << "No font matches"
        << QStringList{"Ctrl+F", "click findNarrows", "Ctrl+F", "type zzz"}
        << QStringList{"Ctrl+A", "Backspace"};
    // Closed with a condition on, the bar stays as a thin strip without its boxes.
    QTest::newRow("the bar's boxes") << "showConditions"
                                     << "showOnlyBody" << QString() << QStringList{"Ctrl+L"}
                                     << QStringList{"click showMonospace", "click showOnlyClose"};
}

void TstLabelAccessibility::stripsAreThereOnlyWhileTheyShow()
{
    QFETCH(QString, strip);
    QFETCH(QString, parent);
    QFETCH(QString, name);
    QFETCH(QStringList, showing);
    QFETCH(QStringList, hiding);
    auto window = test::loadWindow({"DejaVu Sans", "DejaVu Serif"});
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // Only direct children are read, so for boxes inside a strip the search starts at that strip
    // and not at the window.
    QAccessibleInterface *form = QAccessible::queryAccessibleInterface(
        parent.isEmpty() ? window.get() : test::control<QWidget>(*window, parent));
    const auto *widget = test::control<QWidget>(*window, strip);
    QVERIFY(!widget->isVisible());
    // Inside a strip that is put away, the strip itself is what is not there.
    if (parent.isEmpty())
        QVERIFY(!childNames(form).contains(strip));
    for (const QString &step : showing)
        perform(*window, step);
    QVERIFY(widget->isVisible());
    QVERIFY(childNames(form).contains(strip));
    const int at = int(childNames(form).indexOf(strip));
    // The strip must be found again at its own index, not only be listed.
    QCOMPARE(form->indexOfChild(form->child(at)), at);
    if (!name.isEmpty())
        QCOMPARE(form->child(at)->text(QAccessible::Name), name);
    for (const QString &step : hiding)
        perform(*window, step);
    QVERIFY(!widget->isVisible());
    QVERIFY(!childNames(form).contains(strip));
}

QTEST_MAIN(TstLabelAccessibility)
#include "tst_label_accessibility.moc"
