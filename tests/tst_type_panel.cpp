/*
 * Works the Type Settings panel mostly by key presses on controls found by object name, then
 * compares the settings, size and signals that come out. Tests build their own Fixture, so nothing
 * carries over between data rows. Many checks rest on one rule: settings() lists only what was
 * changed from the defaults, so a panel put back equals an empty TypeSettings. controlsInOrder()
 * builds the expected controls from the typeset tables, and the naming and Tab tests both work
 * from it. Later tests read the panel through QAccessible, make it scroll, and tell it which faces
 * are in view.
 */
#include "samples/type_panel.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QtTest>

using samples::TypePanel;
using typeset::makeTag;
using typeset::Tag;
using typeset::TypeSettings;

class TstTypePanel : public QObject {
    Q_OBJECT
private slots:
    void nothingIsSetAtFirst();
    void eachAxisSetsItselfAlone_data();
    void eachAxisSetsItselfAlone();
    void featuresAgainstTheirDefaults_data();
    void featuresAgainstTheirDefaults();
    void stylisticSetTurnsItsFeatureOn_data();
    void stylisticSetTurnsItsFeatureOn();
    void settingsAreSortedByTag();
    void sizeControlsMoveTogether_data();
    void sizeControlsMoveTogether();
    void setSizeIsSilent();
    void resetPutsEverythingBack();
    void aToolWindowOverTheMainWindow();
    void everyControlIsNamedForItsCaption_data();
    void everyControlIsNamedForItsCaption();
    void tabVisitsEveryControlInOrder();
    void aScreenReaderHearsCaptionsAndValues_data();
    void aScreenReaderHearsCaptionsAndValues();
    void theControlsScrollOnAShortScreen();
    void aSliderSaysWhereTheFacesAreHeld_data();
    void aSliderSaysWhereTheFacesAreHeld();
};

// Needed for the inView column, and placed outside the unnamed namespace because it specialises a
// Qt template.
Q_DECLARE_METATYPE(std::vector<samples::TypePanel::AxisReach>)

namespace {

// The main window stands in as a plain widget: the panel only needs a parent.
struct Fixture {
    // Order matters: members are destroyed last to first, so the panel leaves its parent before
    // the window goes. The other way round the window would delete a panel that was not made with
    // new.
    QWidget window;
    TypePanel panel{&window};

    template <class Control> Control *find(const QString &name) const
    {
        return panel.findChild<Control *>(name);
    }
};

QString code(Tag tag)
{
    return typeset::tagText(tag);
}

// Packs four Latin-1 letters with the first in the highest byte: wght becomes 0x77676874. `code`
// must have at least four letters. The uint8_t casts keep a byte above 127 from being
// sign-extended over its neighbours.
Tag tagOf(const QString &code)
{
    const QByteArray bytes = code.toLatin1();
    return Tag(uint8_t(bytes[0])) << 24 | Tag(uint8_t(bytes[1])) << 16 |
           Tag(uint8_t(bytes[2])) << 8 | Tag(uint8_t(bytes[3]));
}

// Every control a person can work, by object name, with the name a screen
// reader says, in the order Tab should visit them.
QList<std::pair<QString, QString>> controlsInOrder()
{
    QList<std::pair<QString, QString>> controls{{"sizeSlider", "Size"}, {"sizeBox", "Size"}};
    for (const typeset::SettingName &axis : typeset::axisNames()) {
        const QString caption = QString::fromLatin1(axis.caption);
        // For the tag wght, captioned Weight, this adds wghtSlider named Weight and wghtDefault
        // named Weight: Default.
        controls.emplaceBack(code(axis.tag) + "Slider", caption);
        controls.emplaceBack(code(axis.tag) + "Default", caption + ": Default");
    }
    for (const typeset::SettingName &feature : typeset::featureNames()) {
        controls.emplaceBack(code(feature.tag) + "Box",
                             QStringLiteral("%1 (%2)").arg(feature.caption, code(feature.tag)));
    }
    controls.emplaceBack("stylisticSet", "Stylistic set");
    controls.emplaceBack("reset", "Reset");
    return controls;
}

// The bars of the window's own scrolling are the wheel's, not Tab's.
bool isWorkable(const QWidget *widget)
{
    // Tested first, because a QScrollBar is a QAbstractSlider too and would be let through below.
    if (qobject_cast<const QScrollBar *>(widget))
        return false;
    return qobject_cast<const QAbstractSlider *>(widget) ||
           qobject_cast<const QAbstractSpinBox *>(widget) ||
           qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QComboBox *>(widget);
}

} // namespace

void TstTypePanel::nothingIsSetAtFirst()
{
    Fixture f;
    QCOMPARE(f.panel.settings(), TypeSettings{});
    QCOMPARE(f.panel.pointSize(), 12.0);
}

void TstTypePanel::eachAxisSetsItselfAlone_data()
{
    QTest::addColumn<QString>("axis");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("value");
    // The ends are the OpenType registered ranges; wght pages by a hundred.
    QTest::newRow("wght page") << "wght" << int(Qt::Key_PageUp) << 500;
    QTest::newRow("wght lightest") << "wght" << int(Qt::Key_Home) << 1;
    QTest::newRow("wght boldest") << "wght" << int(Qt::Key_End) << 1000;
    // The expected numbers rest on the starting places: wdth starts at 100, so one step gives 101,
    // and wght at 400, so a page gives 500.
    QTest::newRow("wdth step") << "wdth" << int(Qt::Key_Right) << 101;
    QTest::newRow("wdth narrowest") << "wdth" << int(Qt::Key_Home) << 50;
    QTest::newRow("wdth widest") << "wdth" << int(Qt::Key_End) << 200;
    QTest::newRow("slnt back") << "slnt" << int(Qt::Key_Home) << -90;
    QTest::newRow("slnt forward") << "slnt" << int(Qt::Key_End) << 90;
    QTest::newRow("opsz smallest") << "opsz" << int(Qt::Key_Home) << 6;
    QTest::newRow("opsz largest") << "opsz" << int(Qt::Key_End) << 144;
    QTest::newRow("ital on") << "ital" << int(Qt::Key_End) << 1;
}

void TstTypePanel::eachAxisSetsItselfAlone()
{
    QFETCH(QString, axis);
    QFETCH(int, key);
    QFETCH(int, value);
    Fixture f;
    auto *slider = f.find<QSlider>(axis + "Slider");
    auto *shown = f.find<QLabel>(axis + "Value");
    auto *putBack = f.find<QAbstractButton>(axis + "Default");
    QVERIFY(slider && shown && putBack);
    // The slider stands somewhere even while its axis is unset; that place is kept to compare with
    // after the axis is put back.
    const int rest = slider->value();
    QCOMPARE(shown->text(), QStringLiteral("Default"));
    QSignalSpy changed(&f.panel, &TypePanel::settingsChanged);

    QTest::keyClick(slider, Qt::Key(key));
    // The whole list is compared, so an entry for another axis would fail the test as well.
    const std::vector<TypeSettings::Axis> expected{{tagOf(axis), float(value)}};
    QCOMPARE(f.panel.settings().axes, expected);
    QVERIFY(f.panel.settings().features.empty());
    QCOMPARE(shown->text(), QString::number(value));
    QCOMPARE(changed.count(), 1);

    // Putting back removes the entry instead of storing the resting number, and the slider's own
    // move home must not add a second signal: the count goes from 1 to 2.
    QTest::keyClick(putBack, Qt::Key_Space);
    QCOMPARE(f.panel.settings(), TypeSettings{});
    QCOMPARE(shown->text(), QStringLiteral("Default"));
    QCOMPARE(slider->value(), rest);
    QCOMPARE(changed.count(), 2);
}

void TstTypePanel::featuresAgainstTheirDefaults_data()
{
    QTest::addColumn<QString>("feature");
    // `on` is the state after the box is toggled, so the box starts as its opposite: kern starts
    // ticked and its row expects false.
    QTest::addColumn<bool>("on");
    QTest::newRow("kerning off") << "kern" << false;
    QTest::newRow("ligatures off") << "liga" << false;
    QTest::newRow("contextual alternates off") << "calt" << false;
    QTest::newRow("small capitals on") << "smcp" << true;
    QTest::newRow("slashed zero on") << "zero" << true;
    QTest::newRow("case-sensitive forms on") << "case" << true;
}

void TstTypePanel::featuresAgainstTheirDefaults()
{
    QFETCH(QString, feature);
    QFETCH(bool, on);
    Fixture f;
    auto *box = f.find<QCheckBox>(feature + "Box");
    QVERIFY(box);
    QCOMPARE(box->isChecked(), !on);
    QSignalSpy changed(&f.panel, &TypePanel::settingsChanged);

    QTest::keyClick(box, Qt::Key_Space);
    const std::vector<TypeSettings::Feature> expected{{tagOf(feature), on}};
    QCOMPARE(f.panel.settings().features, expected);
    QVERIFY(f.panel.settings().axes.empty());
    QCOMPARE(changed.count(), 1);

    // Back at its default the feature leaves the list again; it is not kept as an explicit value.
    QTest::keyClick(box, Qt::Key_Space);
    QCOMPARE(f.panel.settings(), TypeSettings{});
}

void TstTypePanel::stylisticSetTurnsItsFeatureOn_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("feature");
    QTest::newRow("first") << "Set 1 (ss01)"
                           << "ss01";
    QTest::newRow("third") << "Set 3 (ss03)"
                           << "ss03";
    QTest::newRow("last") << "Set 20 (ss20)"
                          << "ss20";
}

void TstTypePanel::stylisticSetTurnsItsFeatureOn()
{
    QFETCH(QString, item);
    QFETCH(QString, feature);
    Fixture f;
    auto *sets = f.find<QComboBox>("stylisticSet");
    QVERIFY(sets);
    QCOMPARE(sets->currentText(), QStringLiteral("None"));
    QSignalSpy changed(&f.panel, &TypePanel::settingsChanged);

    // findText() gives -1 for a missing item, which would clear the choice, and the next
    // comparison would then fail.
    sets->setCurrentIndex(sets->findText(item));
    const std::vector<TypeSettings::Feature> expected{{tagOf(feature), true}};
    QCOMPARE(f.panel.settings().features, expected);
    QCOMPARE(changed.count(), 1);

    sets->setCurrentIndex(sets->findText("None"));
    QCOMPARE(f.panel.settings(), TypeSettings{});
}

void TstTypePanel::settingsAreSortedByTag()
{
    Fixture f;
    // Set against the order the panel shows them in: wght above ital, kern
    // above case, and the stylistic set last.
    QTest::keyClick(f.find<QSlider>("wghtSlider"), Qt::Key_End);
    QTest::keyClick(f.find<QSlider>("italSlider"), Qt::Key_End);
    QTest::keyClick(f.find<QCheckBox>("kernBox"), Qt::Key_Space);
    QTest::keyClick(f.find<QCheckBox>("caseBox"), Qt::Key_Space);
    auto *sets = f.find<QComboBox>("stylisticSet");
    sets->setCurrentIndex(sets->findText("Set 2 (ss02)"));

    const TypeSettings settings = f.panel.settings();
    // In tag order: ital before wght, and case before kern before ss02, which is alphabetical here
    // since the first letter sits in the highest byte.
    const std::vector<TypeSettings::Axis> axes{{makeTag("ital"), 1}, {makeTag("wght"), 1000}};
    const std::vector<TypeSettings::Feature> features{
        {makeTag("case"), true}, {makeTag("kern"), false}, {makeTag("ss02"), true}};
    QCOMPARE(settings.axes, axes);
    QCOMPARE(settings.features, features);
    QVERIFY(!settings.opticalSizeFollows);
}

void TstTypePanel::sizeControlsMoveTogether_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    // An empty `typed` means press `key`; otherwise the text is typed and `key` is not used.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("points");
    QTest::newRow("slider step") << "sizeSlider" << int(Qt::Key_Right) << "" << 13;
    // A page is ten points, 12 to 22, and the ends are 6 and 96.
    QTest::newRow("slider page") << "sizeSlider" << int(Qt::Key_PageUp) << "" << 22;
    QTest::newRow("slider smallest") << "sizeSlider" << int(Qt::Key_Home) << "" << 6;
    QTest::newRow("slider largest") << "sizeSlider" << int(Qt::Key_End) << "" << 96;
    QTest::newRow("box step") << "sizeBox" << int(Qt::Key_Up) << "" << 13;
    QTest::newRow("box typed") << "sizeBox" << 0 << "48" << 48;
}

void TstTypePanel::sizeControlsMoveTogether()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(QString, typed);
    QFETCH(int, points);
    Fixture f;
    auto *slider = f.find<QSlider>("sizeSlider");
    auto *box = f.find<QSpinBox>("sizeBox");
    QVERIFY(slider && box);
    QCOMPARE(slider->value(), 12);
    QCOMPARE(box->value(), 12);
    QSignalSpy sized(&f.panel, &TypePanel::sizeChanged);
    QSignalSpy changed(&f.panel, &TypePanel::settingsChanged);

    QWidget *target = f.find<QWidget>(control);
    if (typed.isEmpty()) {
        QTest::keyClick(target, Qt::Key(key));
    } else {
        // Selects the 12 already there so that 48 replaces it instead of joining it. Only one
        // sizeChanged is allowed in the end, so the 4 typed on the way must not be announced as a
        // size.
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(target, typed);
    }
    QCOMPARE(slider->value(), points);
    QCOMPARE(box->value(), points);
    QCOMPARE(f.panel.pointSize(), double(points));
    // Either control moves the other, and that echo must not be announced again: one change, one
    // signal. Size is apart from the settings, so settingsChanged stays quiet.
    QCOMPARE(sized.count(), 1);
    QCOMPARE(sized.first().first().toDouble(), double(points));
    QCOMPARE(changed.count(), 0);
}

void TstTypePanel::setSizeIsSilent()
{
    Fixture f;
    QSignalSpy sized(&f.panel, &TypePanel::sizeChanged);
    // A size set from code moves both controls and pointSize() but raises no signal, so a caller
    // that answers sizeChanged with setSize() cannot go round in a loop.
    f.panel.setSize(30);
    QCOMPARE(f.find<QSlider>("sizeSlider")->value(), 30);
    QCOMPARE(f.find<QSpinBox>("sizeBox")->value(), 30);
    QCOMPARE(f.panel.pointSize(), 30.0);
    QCOMPARE(sized.count(), 0);
}

void TstTypePanel::resetPutsEverythingBack()
{
    Fixture f;
    QTest::keyClick(f.find<QSlider>("sizeSlider"), Qt::Key_PageUp);
    for (const typeset::SettingName &axis : typeset::axisNames())
        QTest::keyClick(f.find<QSlider>(code(axis.tag) + "Slider"), Qt::Key_End);
    for (const typeset::SettingName &feature : typeset::featureNames())
        QTest::keyClick(f.find<QCheckBox>(code(feature.tag) + "Box"), Qt::Key_Space);
    auto *sets = f.find<QComboBox>("stylisticSet");
    sets->setCurrentIndex(sets->findText("Set 7 (ss07)"));
    // Confirms that everything listed was moved before Reset is tried; the extra feature is ss07
    // from the combo box.
    QCOMPARE(f.panel.settings().axes.size(), typeset::axisNames().size());
    QCOMPARE(f.panel.settings().features.size(), typeset::featureNames().size() + 1);
    // Made only now, so the signals from the changes above are not counted.
    QSignalSpy sized(&f.panel, &TypePanel::sizeChanged);
    QSignalSpy changed(&f.panel, &TypePanel::settingsChanged);

    auto *reset = f.find<QAbstractButton>("reset");
    QTest::keyClick(reset, Qt::Key_Space);
    QCOMPARE(f.panel.settings(), TypeSettings{});
    QCOMPARE(f.panel.pointSize(), 12.0);
    QCOMPARE(f.find<QSlider>("sizeSlider")->value(), 12);
    QCOMPARE(sets->currentText(), QStringLiteral("None"));
    for (const typeset::SettingName &axis : typeset::axisNames())
        QCOMPARE(f.find<QLabel>(code(axis.tag) + "Value")->text(), QStringLiteral("Default"));
    // Many controls go back at once, yet the panel speaks once for the size, with 12, and once for
    // the settings.
    QCOMPARE(sized.count(), 1);
    QCOMPARE(sized.first().first().toDouble(), 12.0);
    QCOMPARE(changed.count(), 1);

    // Nothing left to put back, nothing to tell.
    QTest::keyClick(reset, Qt::Key_Space);
    QCOMPARE(sized.count(), 1);
    QCOMPARE(changed.count(), 1);
}

void TstTypePanel::aToolWindowOverTheMainWindow()
{
    Fixture f;
    QCOMPARE(f.panel.windowTitle(), QStringLiteral("Type Settings"));
    QCOMPARE(f.panel.objectName(), QStringLiteral("typePanel"));
    QCOMPARE(f.panel.windowType(), Qt::Tool);
    QCOMPARE(f.panel.parentWidget(), &f.window);
    f.window.show();
    f.panel.show();
    QVERIFY(!f.panel.isModal());

    // Pressed in the spin box, Escape has to reach the panel and hide that alone; the main window
    // stays.
    QTest::keyClick(f.find<QSpinBox>("sizeBox"), Qt::Key_Escape);
    QVERIFY(f.panel.isHidden());
    QVERIFY(f.window.isVisible());
}

void TstTypePanel::everyControlIsNamedForItsCaption_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    for (const auto &[control, name] : controlsInOrder())
        QTest::newRow(qPrintable(control)) << control << name;
}

void TstTypePanel::everyControlIsNamedForItsCaption()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    Fixture f;
    auto *widget = f.find<QWidget>(control);
    QVERIFY(widget);
    QCOMPARE(widget->accessibleName(), name);
    // A button says its own caption, but a Default button says which axis it is for.
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        if (!control.endsWith("Default"))
            QCOMPARE(button->text(), name);
        // A button carries its caption itself, so the search for a label is skipped.
        return;
    }
    // Any other control has a caption beside it, as its buddy.
    const QList<QLabel *> labels = f.panel.findChildren<QLabel *>();
    const auto captionOf = std::find_if(
        labels.begin(), labels.end(), [widget](QLabel *label) { return label->buddy() == widget; });
    // A label has one buddy, and the Size label's is the slider, so the box beside it goes
    // without. Its accessible name was checked above all the same.
    QVERIFY2(captionOf != labels.end() || control == "sizeBox", "no caption");
    if (captionOf != labels.end())
        QCOMPARE((*captionOf)->text(), name);
}

void TstTypePanel::tabVisitsEveryControlInOrder()
{
    Fixture f;
    QStringList expected;
    for (const auto &[control, name] : controlsInOrder())
        expected << control;
    QStringList workable;
    // Catches a control the list does not know of, or one without a name, before focus comes into
    // it. Both lists are sorted, since findChildren() need not follow the Tab order.
    for (const QWidget *widget : f.panel.findChildren<QWidget *>()) {
        if (isWorkable(widget))
            workable << widget->objectName();
    }
    workable.sort();
    QStringList sortedExpected = expected;
    sortedExpected.sort();
    QCOMPARE(workable, sortedExpected);

    f.window.show();
    f.panel.show();
    f.panel.activateWindow();
    // QApplication::focusWidget() is null until one of the program's windows is active.
    QVERIFY(QTest::qWaitForWindowActive(&f.panel));
    QWidget *first = f.find<QWidget>(expected.first());
    first->setFocus(Qt::TabFocusReason);
    QStringList visited;
    QWidget *focus = first;
    // Goes round until Tab returns to the start. The size limit ends the loop if it never does,
    // for instance when two later controls pass the focus between them; the list is then one too
    // long and the comparison fails.
    do {
        visited << focus->objectName();
        QTest::keyClick(focus, Qt::Key_Tab);
        focus = QApplication::focusWidget();
        QVERIFY(focus);
    } while (focus != first && visited.size() <= expected.size());
    QCOMPARE(visited, expected);
}

void TstTypePanel::aScreenReaderHearsCaptionsAndValues_data()
{
    QTest::addColumn<QString>("control");
    // Steps are an object name and a key name with a space between, pressed in order before the
    // panel is read.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::newRow("the window") << "typePanel" << QStringList{} << QAccessible::Dialog
                                << "Type Settings"
                                << "";
    QTest::newRow("a combo box") << "stylisticSet" << QStringList{} << QAccessible::ComboBox
                                 << "Stylistic set"
                                 << "None";
    QTest::newRow("a combo box set") << "stylisticSet" << QStringList{"stylisticSet Down"}
                                     << QAccessible::ComboBox << "Stylistic set"
                                     << "Set 1 (ss01)";
    QTest::newRow("a slider at rest")
        << "wdthSlider" << QStringList{} << QAccessible::Slider << "Width"
        << "Default";
    QTest::newRow("a slider moved")
        << "wghtSlider" << QStringList{"wghtSlider PgUp"} << QAccessible::Slider << "Weight"
        << "500";
    QTest::newRow("a slider put back")
        << "wghtSlider" << QStringList{"wghtSlider PgUp", "wghtDefault Space"}
        << QAccessible::Slider << "Weight"
        << "Default";
    QTest::newRow("a slider after Reset")
        << "opszSlider" << QStringList{"opszSlider PgUp", "reset Space"} << QAccessible::Slider
        << "Optical size"
        << "Default";
    QTest::newRow("a Default button")
        << "slntDefault" << QStringList{} << QAccessible::Button << "Slant: Default"
        << "";
}

// Named by their captions, never by what they show, and a slider left to the
// faces says so rather than the number it rests on.
void TstTypePanel::aScreenReaderHearsCaptionsAndValues()
{
    QFETCH(QString, control);
    QFETCH(QStringList, steps);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, value);
    Fixture f;
    for (const QString &step : steps) {
        const QStringList parts = step.split(u' ');
        // QKeySequence turns the name into a key: "wghtSlider PgUp" sends Key_PageUp to
        // wghtSlider.
        QTest::keyClick(f.find<QWidget>(parts[0]), QKeySequence(parts[1])[0].key());
    }
    QWidget *widget = control == "typePanel" ? &f.panel : f.find<QWidget>(control);
    QVERIFY(widget);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    QCOMPARE(accessible->role(), role);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(accessible->text(QAccessible::Value), value);
    // Where the words are not the number, a screen reader is told them.
    if (role == QAccessible::Slider)
        QCOMPARE(accessible->text(QAccessible::Description),
                 value == QString::number(qobject_cast<QSlider *>(widget)->value()) ? QString()
                                                                                    : value);
}

// On a screen shorter than the controls the window is kept short, and the
// controls scroll inside it: the last of them can still be reached.
void TstTypePanel::theControlsScrollOnAShortScreen()
{
    Fixture f;
    const QSize wanted = f.panel.sizeHint();
    // Both must hold for the test to mean anything: the controls want more than 300 pixels, and
    // the panel lets itself be made 200 high.
    QVERIFY(wanted.height() > 300);
    QVERIFY(f.panel.minimumSizeHint().height() < 200);
    f.panel.resize(wanted.width(), 200);
    f.panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.panel));
    auto *reset = f.find<QPushButton>(QStringLiteral("reset"));
    auto *area = f.find<QScrollArea>(QStringLiteral("typeScroll"));
    // Only the button's top-left corner is tested here: it is out of view before anything scrolls.
    QVERIFY(!area->viewport()->rect().contains(reset->mapTo(area->viewport(), QPoint())));
    // The control just before Reset in the Tab order, so that a single Tab lands on it and the
    // focus change is what scrolls.
    auto *before = f.find<QWidget>(QStringLiteral("stylisticSet"));
    before->setFocus(Qt::TabFocusReason);
    QTest::keyClick(before, Qt::Key_Tab);
    QVERIFY(reset->hasFocus());
    QVERIFY(area->viewport()->rect().contains(
        QRect(reset->mapTo(area->viewport(), QPoint()), reset->size())));
}

void TstTypePanel::aSliderSaysWhereTheFacesAreHeld_data()
{
    using Reaches = std::vector<TypePanel::AxisReach>;
    QTest::addColumn<QString>("axis");
    QTest::addColumn<int>("key");
    // An entry gives a tag and the lowest and highest value a face can take on that axis.
    QTest::addColumn<Reaches>("inView");
    QTest::addColumn<QString>("shown");
    const Tag wght = tagOf("wght");
    const Tag wdth = tagOf("wdth");
    QTest::newRow("no face in view") << "wght" << int(Qt::Key_End) << Reaches{} << "1000";
    QTest::newRow("within the face")
        << "wght" << int(Qt::Key_PageUp) << Reaches{{wght, 100, 900}} << "500";
    QTest::newRow("past the face's end")
        << "wght" << int(Qt::Key_End) << Reaches{{wght, 100, 900}} << "Held at 900";
    // Home puts wdth at 50, below the face's 62.5, and the half has to survive into the text.
    QTest::newRow("below the face's start, a fraction")
        << "wdth" << int(Qt::Key_Home) << Reaches{{wdth, 62.5, 100}} << "Held at 62.5";
    QTest::newRow("two faces held alike")
        << "wght" << int(Qt::Key_End) << Reaches{{wght, 100, 900}, {wght, 200, 900}}
        << "Held at 900";
    // At 1000 one face stops at 900 and the other at 700, so no single number is true and the
    // slider's own is shown with a note.
    QTest::newRow("two faces held apart")
        << "wght" << int(Qt::Key_End) << Reaches{{wght, 100, 900}, {wght, 100, 700}}
        << "1000, some held";
    QTest::newRow("one held, one not")
        << "wght" << int(Qt::Key_End) << Reaches{{wght, 100, 900}, {wght, 100, 1000}}
        << "1000, some held";
    // The reach belongs to wdth, so it has no say over what the wght slider shows.
    QTest::newRow("another axis held")
        << "wght" << int(Qt::Key_End) << Reaches{{wdth, 75, 125}} << "1000";
    // Key 0 presses nothing. The slider rests at 400, below this face's 500, and still says
    // Default, since an unset axis is not held.
    QTest::newRow("left at rest") << "wght" << 0 << Reaches{{wght, 500, 900}} << "Default";
}

// The Width slider read 60 while the face was drawn at its narrowest, 62.5:
// a slider now reads what the faces in view are drawn with, or that some are held.
void TstTypePanel::aSliderSaysWhereTheFacesAreHeld()
{
    QFETCH(QString, axis);
    QFETCH(int, key);
    QFETCH(std::vector<TypePanel::AxisReach>, inView);
    QFETCH(QString, shown);
    // Both orders are tried: faces known before the slider moves, and faces told of after it.
    // Either event has to bring the words up to date.
    for (const bool before : {true, false}) {
        Fixture f;
        if (before)
            f.panel.setFacesInView(inView);
        auto *slider = f.find<QSlider>(axis + "Slider");
        if (key)
            QTest::keyClick(slider, Qt::Key(key));
        if (!before)
            f.panel.setFacesInView(inView);
        QCOMPARE(f.find<QLabel>(axis + "Value")->text(), shown);
        QCOMPARE(QAccessible::queryAccessibleInterface(slider)->text(QAccessible::Value), shown);
    }
}

QTEST_MAIN(TstTypePanel)
#include "tst_type_panel.moc"
