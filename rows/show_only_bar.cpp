/*
 * Builds a bar of controls that narrow and group the font rows, and turns their state into a
 * Conditions value. A control the user moves ends in changed(), or in a signal of its own for the
 * own-script switch and smart collections, and conditions() reads the controls afresh rather than
 * from a copy. clear() and applyConditions() go the other way, setting controls with their signals
 * blocked so a step touching many does not set off a run of updates. Counts, scripts and
 * collections are pushed in from outside, and setCount() words them. The language list is filled
 * late, by the first opening or by applyConditions().
 */
#include "rows/show_only_bar.h"

#include "platform/settings.h"
#include "rows/collections.h"
#include "rows/language_names.h"
#include "typeset/face_class.h"
#include "typeset/family_facts.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>
#include <algorithm>
#include <iterator>

namespace rows {

namespace {

// A paste of a whole book would be asked of every row for each of its letters.
constexpr int kCharactersMost = 1000;

// The caption doubles as the accessible name, while `name` becomes the object name and is not
// translated. The parent owns the box, which comes back unticked and unconnected, so a caller can
// set its state before anyone listens.
QCheckBox *conditionBox(const QString &caption, const char *name, QWidget *parent)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(caption);
    return box;
}

} // namespace

// The order of building matters: the body and its row come before the boxes that live in them, the
// controls before the layouts and the tab order that name them, and setOpen() last, as it touches
// nearly everything made above it.
ShowOnlyBar::ShowOnlyBar(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("showOnlyBar"));
    setAccessibleName(tr("Show only"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);

    body_ = new QWidget(this);
    body_->setObjectName(QStringLiteral("showOnlyBody"));
    conditionsRow_ = new QWidget(body_);
    conditionsRow_->setObjectName(QStringLiteral("showConditions"));
    drawsSample_ = conditionBox(tr("Draws the sample text"), "showDrawsSample", conditionsRow_);
    monospace_ = conditionBox(tr("Monospace"), "showMonospace", conditionsRow_);
    variable_ = conditionBox(tr("Variable"), "showVariable", conditionsRow_);
    colour_ = conditionBox(tr("Colour"), "showColour", conditionsRow_);
    realItalic_ = conditionBox(tr("Real italic"), "showRealItalic", conditionsRow_);
    hasFeatures_ = conditionBox(tr("Has the features set"), "showHasFeatures", conditionsRow_);
    shortlisted_ = conditionBox(tr("On the shortlist"), "showShortlisted", conditionsRow_);
    hasCharacters_ = conditionBox(tr("Has the characters"), "showHasCharacters", conditionsRow_);
    installedTwice_ =
        conditionBox(tr("Installed more than once"), "showInstalledTwice", conditionsRow_);
    openedFromFiles_ = conditionBox(tr("Opened from files"), "showOpenedFromFiles", conditionsRow_);
    // The characters sit beside their box, and show while it is ticked.
    characters_ = new QLineEdit(conditionsRow_);
    characters_->setObjectName(QStringLiteral("showWantedCharacters"));
    characters_->setAccessibleName(tr("Characters the fonts have"));
    characters_->setMaxLength(kCharactersMost);
    // Room for about twelve average letters; the field scrolls within itself for anything longer,
    // up to its length limit.
    characters_->setFixedWidth(characters_->fontMetrics().averageCharWidth() * 12);
    characters_->hide();
    auto *charactersCell = new QWidget(conditionsRow_);
    auto *charactersLine = new QHBoxLayout(charactersCell);
    charactersLine->setContentsMargins(0, 0, 0, 0);
    charactersLine->addWidget(hasCharacters_);
    charactersLine->addWidget(characters_);
    charactersLine->addStretch(1);
    // Nine captions in a row are wider than the list: they go four to a line.
    auto *boxes = new QGridLayout(conditionsRow_);
    boxes->setContentsMargins(0, 0, 0, 0);
    boxes->setVerticalSpacing(2);
    constexpr int kBoxesInALine = 4;
    // `place` counts cells along the lines: openedFromFiles_ at place 7 goes to row 1, column 3,
    // and installedTwice_ at 8 to row 2, column 0. The loop leaves it at 9, so the characters'
    // cell lands in row 2, column 1 and runs to the right edge.
    int place = 0;
    for (QWidget *cell : std::initializer_list<QWidget *>{
             drawsSample_, monospace_, variable_, colour_, realItalic_, hasFeatures_, shortlisted_,
             openedFromFiles_, installedTwice_}) {
        boxes->addWidget(cell, place / kBoxesInALine, place % kBoxesInALine, Qt::AlignLeft);
        ++place;
    }
    // Last, spanning the rest of its line, so the field showing moves no other box.
    boxes->addWidget(charactersCell, place / kBoxesInALine, place % kBoxesInALine, 1, -1,
                     Qt::AlignLeft);
    // The spare width goes to column 4, one past the last column of boxes, so the boxes stay
    // together at the left.
    boxes->setColumnStretch(kBoxesInALine, 1);
    // Connected before changed() is below, and slots run in the order they were connected, so the
    // field is already showing when a listener hears of the tick.
    connect(hasCharacters_, &QCheckBox::toggled, this, [this](bool on) {
        characters_->setVisible(on);
        if (on)
            characters_->setFocus(Qt::OtherFocusReason);
    });
    // The view switches and the near misses are not among these boxes: they save a setting as
    // well, so each has a handler of its own.
    for (QCheckBox *box : conditionBoxes())
        connect(box, &QCheckBox::toggled, this, &ShowOnlyBar::changed);
    // The field keeps its text while its box is unticked, and conditions() leaves that text out,
    // so an edit counts only while the box is ticked.
    connect(characters_, &QLineEdit::textChanged, this, [this] {
        if (hasCharacters_->isChecked())
            emit changed();
    });

    scriptLabel_ = new QLabel(tr("Script:"), this);
    scriptLabel_->setObjectName(QStringLiteral("showScriptLabel"));
    script_ = new QComboBox(this);
    script_->setObjectName(QStringLiteral("showScript"));
    script_->setAccessibleName(tr("Script"));
    script_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The entry at index 0 is the one clear() returns to, and its -1 is what conditions() reports
    // for no choice of script. The other entries come with setScriptCounts().
    script_->addItem(tr("Any script"), -1);
    scriptLabel_->setBuddy(script_);
    connect(script_, &QComboBox::currentIndexChanged, this, &ShowOnlyBar::changed);

    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("showCount"));
    // The line can hold characters the user typed, and a < or & among them must show as itself,
    // not be read as markup.
    count_->setTextFormat(Qt::PlainText);
    count_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    showAll_ = new QPushButton(tr("Show All"), this);
    showAll_->setObjectName(QStringLiteral("showAll"));
    connect(showAll_, &QPushButton::clicked, this, &ShowOnlyBar::showAll);
    close_ = new QToolButton(this);
    close_->setObjectName(QStringLiteral("showOnlyClose"));
    close_->setAutoRaise(true);
    close_->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    close_->setToolTip(tr("Close"));
    close_->setAccessibleName(tr("Close"));
    connect(close_, &QToolButton::clicked, this, &ShowOnlyBar::closed);

    // The body needs its layout before it is handed to the scroll area: with a layout set after
    // setWidget() it would not show.
    auto *bodyLayout = new QVBoxLayout(body_);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->setSpacing(2);
    bodyLayout->addWidget(conditionsRow_);
    // Has to run before buildChoices(): it also makes ranges_, which buildChoices() puts on its
    // second line.
    bodyLayout->addWidget(buildViewLine());
    bodyLayout->addWidget(buildChoices());
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("showOnlyScroll"));
    scroll_->setFrameShape(QFrame::NoFrame);
    // Its controls take the focus, never the area around them.
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setWidgetResizable(true);
    scroll_->setWidget(body_);
    // The focus can come in from outside, as Shift+Tab from the count's line does,
    // to a control scrolled out of sight.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        // `now` is null when the focus leaves the program. The lists in the weight and width
        // pop-up do not count as inside the body, since a menu is a window of its own.
        if (now && body_->isAncestorOf(now))
            scroll_->ensureWidgetVisible(now);
    });

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(scriptLabel_);
    bottom->addWidget(script_);
    bottom->addStretch(1);
    bottom->addWidget(count_);
    bottom->addWidget(showAll_);
    bottom->addWidget(close_);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 3, 3, 3);
    layout->setSpacing(2);
    layout->addWidget(scroll_, 1);
    layout->addLayout(bottom);
    setReadingOrder();
    // Shut until asked for: a condition kept from the last run shows the strip alone.
    setOpen(false);
    // setOpen() works on the controls inside the bar and never on the bar itself, so the bar is
    // hidden here and whoever owns it has to show it.
    hide();
}

// Tab goes as a reader reads: line by line, left to right, the count's line last.
void ShowOnlyBar::setReadingOrder()
{
    // A control added to the bar needs its place here too, matching the layouts. The four weight
    // and width lists are left out because they sit in the pop-up's window, and a tab order cannot
    // cross windows.
    QWidget *const order[] = {
        drawsSample_, monospace_,   variable_,          colour_,         realItalic_,
        hasFeatures_, shortlisted_, openedFromFiles_,   installedTwice_, hasCharacters_,
        characters_,  familyView_,  ownSamples_,        language_,       nearMisses_,
        faceClass_,   collection_,  collectionsButton_, ranges_,         script_,
        showAll_,     close_};
    // Starts at 1 because each step links a control to the one before it, and so the pairs make
    // one chain.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// Only stores the two heights and asks for no new layout: they take effect the next time
// sizeHint() is called. With a room of 0 the hint is not bounded at all.
void ShowOnlyBar::setRoom(int room, int rowPitch)
{
    room_ = room;
    rowPitch_ = rowPitch;
}

// Open, it takes at most half the room and always leaves a whole row below it;
// past that the body scrolls. The count's line always shows.
int ShowOnlyBar::mostHeight() const
{
    // What the bar needs without its scroll area: the margins, the spacing and the count's line.
    // This wins over the other bounds when the room is very small. With a room of 600 and rows of
    // 80 the answer is min(300, 520) = 300; with a room of 120 it is min(60, 40) = 40, or `least`
    // if that is more.
    const int least = QFrame::sizeHint().height() - scroll_->sizeHint().height();
    return std::max(least, std::min(room_ / 2, room_ - rowPitch_));
}

// Shut, or before setRoom() has given a height, this is the plain layout hint. Open, it is what
// the whole body would need, cut to mostHeight().
QSize ShowOnlyBar::sizeHint() const
{
    QSize hint = QFrame::sizeHint();
    // Say the layout asks for 260, of which 220 is the scroll area, and the body needs 300: the
    // whole is 260 - 220 + 300 = 340. In a room of 600 with rows of 80 that is cut to 300, and the
    // body scrolls.
    if (open_ && room_ > 0) {
        // The scroll area's own hint is bounded; the body says what it needs whole.
        const int whole = hint.height() - scroll_->sizeHint().height() + body_->sizeHint().height();
        hint.setHeight(std::min(whole, mostHeight()));
    }
    return hint;
}

// Reads every control at the moment of the call, so the result is right inside a changed() handler
// and goes stale at the next change. A new condition has to be added here, in clear() and in
// applyConditions(), or it will not survive the way there and back.
Conditions ShowOnlyBar::conditions() const
{
    Conditions c;
    c.drawsSample = drawsSample_->isChecked();
    c.monospace = monospace_->isChecked();
    c.variable = variable_->isChecked();
    c.colour = colour_->isChecked();
    c.realItalic = realItalic_->isChecked();
    c.hasFeatures = hasFeatures_->isChecked();
    c.shortlisted = shortlisted_->isChecked();
    c.hasCharacters = hasCharacters_->isChecked();
    // Text left over in the hidden field must not reach the filter. With the box ticked and the
    // field empty, hasCharacters is true and characters is empty.
    if (c.hasCharacters)
        c.characters = characters_->text();
    c.installedTwice = installedTwice_->isChecked();
    c.openedFromFiles = openedFromFiles_->isChecked();
    // The entries carry their values as data, with -1 for any, so neither the order of the list
    // nor its translated captions matter here.
    c.script = script_->currentData().toInt();
    c.faceClass = faceClass_->currentData().toInt();
    languageConditions(c);
    familyConditions(c);
    c.collection = chosenCollection();
    return c;
}

// Puts the conditions back to "any" without a signal, so the caller has to act on the result
// itself. Near misses and the own-script switch are preferences and stay as they are.
void ShowOnlyBar::clear()
{
    // Blocking the bar stops only the bar's own signals. The controls are blocked one by one as
    // well, since their handlers would still run and move the focus or write settings.
    const QSignalBlocker blocker(this);
    for (QCheckBox *box : conditionBoxes()) {
        const QSignalBlocker boxBlocker(box);
        box->setChecked(false);
    }
    const QSignalBlocker charactersBlocker(characters_);
    characters_->clear();
    // The handler that hides the field with its box is blocked, so it is hidden by hand.
    characters_->hide();
    const QSignalBlocker scriptBlocker(script_);
    script_->setCurrentIndex(0);
    const QSignalBlocker classBlocker(faceClass_);
    faceClass_->setCurrentIndex(0);
    clearLanguage();
    clearFamilyControls();
    const QSignalBlocker collectionBlocker(collection_);
    collection_->setCurrentIndex(0);
}

// The boxes that are plain conditions: the constructor ties them to changed() and clear() unticks
// them. A box that also saves a setting does not belong here, as clear() would reset the box and
// leave the setting behind.
std::vector<QCheckBox *> ShowOnlyBar::conditionBoxes() const
{
    return {drawsSample_, monospace_,   variable_,      colour_,         realItalic_,
            hasFeatures_, shortlisted_, hasCharacters_, installedTwice_, openedFromFiles_};
}

// Ticks the box and fills the field as if the user had, but silently and without taking the focus.
// The caller has to have the rows narrowed afterwards.
void ShowOnlyBar::setCharacters(const QString &characters)
{
    const QSignalBlocker blocker(this);
    const QSignalBlocker boxBlocker(hasCharacters_);
    const QSignalBlocker charactersBlocker(characters_);
    hasCharacters_->setChecked(true);
    // Cut at the field's length, never between the halves of a character.
    qsizetype kept = std::min(characters.size(), qsizetype(kCharactersMost));
    // A character outside the basic plane takes two units. With 1200 units given and a high
    // surrogate at index 999, kept goes from 1000 to 999, and the pair is dropped whole. Text
    // within the limit is not cut, so its end is not looked at.
    if (kept < characters.size() && characters[kept - 1].isHighSurrogate())
        --kept;
    characters_->setText(characters.left(kept));
    characters_->show();
}

// Kept apart from the field's text: the count names the characters it was made for, even when the
// field has moved on since. Nothing shows until the next setCount(), and an empty string brings
// back the plain wording.
void ShowOnlyBar::setCountedCharacters(const QString &characters)
{
    countedCharacters_ = characters;
}

// The index into `counts` is the QFontDatabase::WritingSystem value. Once any script has been
// added later calls do nothing, so the first counts stay; a list too short to add one leaves the
// box open to a later call.
void ShowOnlyBar::setScriptCounts(const std::vector<int> &counts)
{
    if (script_->count() > 1)
        return;
    const QSignalBlocker blocker(script_);
    // Starts past index 0, which is QFontDatabase::Any and already has its own entry. Three
    // counts, for example, add Latin (1) and Greek (2).
    for (int system = QFontDatabase::Latin; system < int(counts.size()); ++system) {
        const auto writingSystem = QFontDatabase::WritingSystem(system);
        script_->addItem(tr("%1 (%2)").arg(QFontDatabase::writingSystemName(writingSystem),
                                           QLocale().toString(counts[std::size_t(system)])),
                         system);
    }
}

// Words the count from its arguments and from what setCountedCharacters() and setShortlistCount()
// stored, so those two have to be called first. In English, 12 of 1500 with 30 to check reads "12
// of 1,500 fonts, checking 30 more".
void ShowOnlyBar::setCount(int shown, int total, int checking)
{
    QLocale locale;
    // The C locale leaves out the thousands separator unless told.
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    // The numbers go in as the locale above writes them, so each plural takes
    // its count through n alone: the fonts agree with the total, "have" with those shown.
    QString text;
    // The values go in through one arg() call, not a chain: the characters may themselves hold a
    // %1, and a chained call would replace that too.
    if (countedCharacters_.isEmpty()) {
        //: %1 fonts shown of %2 in all; the plural agrees with %2.
        text = tr("%1 of %2 fonts", nullptr, total)
                   .arg(locale.toString(shown), locale.toString(total));
    } else {
        //: %1 fonts shown of %2 in all have the characters %3; the plural agrees with %1.
        text = tr("%1 of %2 fonts have %3", nullptr, shown)
                   .arg(locale.toString(shown), locale.toString(total), countedCharacters_);
    }
    // One arg() call here as well, since `text` can already hold the user's characters and any
    // percent sign among them.
    if (checking > 0)
        text = tr("%1, checking %2 more").arg(text, locale.toString(checking));
    // On a line of its own: the script box's line has no room for both.
    if (shortlistInstalled_ < shortlistListed_)
        //: %1 installed of %2 on the shortlist; the plural agrees with %1.
        text += QLatin1Char('\n') +
                tr("%1 of %2 on the shortlist are installed", nullptr, shortlistInstalled_)
                    .arg(locale.toString(shortlistInstalled_), locale.toString(shortlistListed_));
    // Leaving early also keeps a screen reader from hearing the same count again when an update
    // changed nothing.
    if (text == count_->text())
        return;
    count_->setText(text);
    // Said when it changes, wherever the focus is.
    QAccessibleEvent event(count_, QAccessible::NameChanged);
    // The event is only lent for the call and not taken over, so it can live on the stack.
    QAccessible::updateAccessibility(&event);
}

// Only stored, to be worded by the next setCount(). The extra line appears while `installed` is
// below `listed`: 3 of 5 gives it, while 5 of 5 or 0 of 0 does not. Passing two zeros is therefore
// how the line is taken away.
void ShowOnlyBar::setShortlistCount(int installed, int listed)
{
    shortlistInstalled_ = installed;
    shortlistListed_ = listed;
}

// Shut, only the count and Show All remain. open_ is set before anything is shown or hidden,
// because those changes call for a new layout and sizeHint() reads open_.
void ShowOnlyBar::setOpen(bool open)
{
    open_ = open;
    scroll_->setVisible(open);
    conditionsRow_->setVisible(open);
    scriptLabel_->setVisible(open);
    script_->setVisible(open);
    showLanguageChoice(open);
    close_->setVisible(open);
}

// The box lies inside the scroll area, so the bar has to be open first. The focus handler in the
// constructor then scrolls the box into view if need be.
void ShowOnlyBar::focusFirst()
{
    drawsSample_->setFocus(Qt::ShortcutFocusReason);
}

// Key presses the focused control does not use come up to here. Only a bare Escape is taken; with
// a modifier held it goes on like any other key. The event is left accepted, so the same Escape
// does not travel on to the parent widget.
void ShowOnlyBar::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier)
        return QFrame::keyPressEvent(event);
    emit escaped();
}

} // namespace rows

namespace rows {

// A layout request arrives when something inside changes its size or its visibility. The base
// class handles it first, so whoever places the bar and hears layoutChanged() finds its layout up
// to date.
bool ShowOnlyBar::event(QEvent *event)
{
    const bool handled = QFrame::event(event);
    if (event->type() == QEvent::LayoutRequest)
        emit layoutChanged();
    return handled;
}

} // namespace rows

namespace rows {

namespace {

// Written at each toggle and read when the bar is built. Under another key the choice users have
// saved would no longer be found.
const QString kOwnSamplesKey = QStringLiteral("ShowOnly/ownSamples");

} // namespace

// The switches that change how rows show, not which: on a line of their own.
QWidget *ShowOnlyBar::buildViewLine()
{
    // The layout below moves familyView_ here from the body it was made in. The other controls
    // buildFamilyControls() makes are not placed on this line.
    auto *views = new QWidget(body_);
    views->setObjectName(QStringLiteral("showViews"));
    buildFamilyControls();
    ownSamples_ = conditionBox(tr("Show each font's own script where it cannot draw the text"),
                               "showOwnSamples", views);
    // Set before the handler is connected, so reading the setting neither writes it back nor sends
    // a signal.
    ownSamples_->setChecked(platform::Settings().value(kOwnSamplesKey, false).toBool());
    connect(ownSamples_, &QCheckBox::toggled, this, [this](bool on) {
        platform::Settings().setValue(kOwnSamplesKey, on);
        emit ownSamplesToggled(on);
    });
    auto *line = new QHBoxLayout(views);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(familyView_);
    line->addSpacing(12);
    line->addWidget(ownSamples_);
    line->addStretch(1);
    return views;
}

// Each choice with its caption: the language and its near misses with the class,
// then the collection, its menu and the weight and width ranges.
QWidget *ShowOnlyBar::buildChoices()
{
    // Makes the language, class and collection controls and lays them out with ranges_, which has
    // to exist already.
    auto *choices = new QWidget(body_);
    choices->setObjectName(QStringLiteral("showChoices"));
    addLanguageChoice();
    faceClass_ = new QComboBox(choices);
    faceClass_->setObjectName(QStringLiteral("showClass"));
    faceClass_->setAccessibleName(tr("Class"));
    faceClass_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    using typeset::FaceClass;
    // The any entry must stay first, as clear() and a failed lookup in applyConditions() both go
    // to index 0. Monospace takes its value from Conditions, not from FaceClass like the others,
    // so that value must not meet one of theirs.
    const std::pair<QString, int> classes[] = {
        {tr("Any class"), -1},
        {tr("Serif"), int(FaceClass::Serif)},
        {tr("Sans serif"), int(FaceClass::SansSerif)},
        {tr("Slab serif"), int(FaceClass::SlabSerif)},
        {tr("Monospace"), Conditions::kMonospaceClass},
        {tr("Script and handwriting"), int(FaceClass::Script)},
        {tr("Display and decorative"), int(FaceClass::Display)},
        {tr("Symbols and icons"), int(FaceClass::Symbols)},
        {tr("Unclassified"), int(FaceClass::Unclassified)},
    };
    for (const auto &[caption, value] : classes)
        faceClass_->addItem(caption, value);
    // Connected after the entries are in: the first one added to an empty box becomes current,
    // which would send changed() from a half-built bar.
    connect(faceClass_, &QComboBox::currentIndexChanged, this, &ShowOnlyBar::changed);
    buildCollectionChoice();

    const auto caption = [choices](const QString &text, QWidget *buddy) {
        auto *label = new QLabel(text, choices);
        label->setBuddy(buddy);
        return label;
    };
    // The row has no parent yet, so its widgets stay where they were made until addLayout() takes
    // the row over and moves them to `choices`.
    const auto line = [](std::initializer_list<QWidget *> widgets) {
        auto *row = new QHBoxLayout;
        for (QWidget *widget : widgets)
            row->addWidget(widget);
        row->addStretch(1);
        return row;
    };
    auto *lines = new QVBoxLayout(choices);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(2);
    lines->addLayout(line({caption(tr("Language:"), language_), language_, nearMisses_,
                           caption(tr("Class:"), faceClass_), faceClass_}));
    lines->addLayout(
        line({caption(tr("Collection:"), collection_), collection_, collectionsButton_, ranges_}));
    return choices;
}

// Asked for on its own because conditions() does not carry it: it has no part in which rows are
// shown.
bool ShowOnlyBar::ownSamples() const
{
    return ownSamples_->isChecked();
}

} // namespace rows

namespace rows {

namespace {

const QString kNearMissesKey = QStringLiteral("ShowOnly/languageNearMisses");

} // namespace

// About 250 languages: the box takes typing, and offers every language whose
// name or tag holds what was typed.
void ShowOnlyBar::addLanguageChoice()
{
    language_ = new QComboBox(body_);
    language_->setObjectName(QStringLiteral("showLanguage"));
    language_->setAccessibleName(tr("Language"));
    language_->setToolTip(tr("Language"));
    // This comes before the completer and line edit are used below, because a box that is not
    // editable has neither.
    language_->setEditable(true);
    // Without this, pressing Enter on unknown text would add it to the list as though it were a
    // language.
    language_->setInsertPolicy(QComboBox::NoInsert);
    language_->setMaxVisibleItems(20);
    language_->addItem(tr("Any language"), QString());
    // The width is set by these eight letters and not by the longest caption, so filling in the
    // languages later does not widen the bar.
    language_->setMinimumContentsLength(8);
    language_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Typing "man" offers German too, since the match may lie anywhere in a caption. That works
    // only with a pop-up list, not with completion inside the field, hence the mode set below.
    language_->completer()->setFilterMode(Qt::MatchContains);
    language_->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    language_->completer()->setCompletionMode(QCompleter::PopupCompletion);
    connect(language_, &QComboBox::currentIndexChanged, this, [this] {
        // The English name first, where a narrow box shows the start.
        language_->lineEdit()->setCursorPosition(0);
        emit changed();
    });
    // Typing that chose nothing leaves the box showing what is chosen.
    connect(language_->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        language_->setEditText(language_->currentText());
        language_->lineEdit()->setCursorPosition(0);
    });
    nearMisses_ = conditionBox(tr("Show near misses"), "showNearMisses", body_);
    nearMisses_->setToolTip(
        tr("Also fonts that lack up to %1 characters of the language").arg(RowFilter::kNearMiss));
    // The preference is saved at any time, but the rows depend on it only when a language is
    // chosen. With "Any language", at index 0, no update is sent.
    connect(nearMisses_, &QCheckBox::toggled, this, [this](bool on) {
        platform::Settings().setValue(kNearMissesKey, on);
        if (language_->currentIndex() > 0)
            emit changed();
    });
}

// Named when the bar first opens, so start-up asks QLocale and the settings nothing.
void ShowOnlyBar::fillLanguages()
{
    // One entry means only "Any language" is there. applyConditions() calls this too, since it has
    // to find a language in the list even if the bar was never opened.
    if (language_->count() > 1)
        return;
    {
        // Blocked so that loading the preference is not taken for a click, which would save it
        // again.
        const QSignalBlocker blocker(nearMisses_);
        nearMisses_->setChecked(platform::Settings().value(kNearMissesKey, false).toBool());
    }
    std::vector<LanguageName> names;
    for (const QByteArray &tag : typeset::FamilyFacts::languages())
        names.push_back(nameOfLanguage(QString::fromUtf8(tag)));
    // Sorted by English name without regard to case. "Any language" is not part of the sort: it is
    // in the box already and so stays first.
    std::sort(names.begin(), names.end(), [](const LanguageName &a, const LanguageName &b) {
        return a.english.compare(b.english, Qt::CaseInsensitive) < 0;
    });
    const QSignalBlocker blocker(language_);
    for (const LanguageName &name : names)
        language_->addItem(name.caption(), name.tag);
}

// Takes the tag behind the chosen entry and not the text in the field, so a half-typed name does
// not count as a language. "Any language" gives an empty tag.
void ShowOnlyBar::languageConditions(Conditions &conditions) const
{
    conditions.language = language_->currentData().toString();
    conditions.nearMisses = nearMisses_->isChecked();
}

// Whether near misses show is a preference, kept through Show All.
void ShowOnlyBar::clearLanguage()
{
    const QSignalBlocker blocker(language_);
    language_->setCurrentIndex(0);
}

void ShowOnlyBar::showLanguageChoice(bool open)
{
    // Its line of boxes shows and hides it.
    if (open)
        fillLanguages();
}

} // namespace rows

namespace rows {

namespace {

const QString kFamilyViewKey = QStringLiteral("ShowOnly/familyView");

// The CSS and OpenType names of the weight and width classes, lightest and narrowest first.
constexpr const char *kWeights[] = {QT_TRANSLATE_NOOP("rows::ShowOnlyBar", "Thin"),
                                    QT_TRANSLATE_NOOP("rows::ShowOnlyBar", "Extra Light"),
                                    QT_TRANSLATE_NOOP("rows::ShowOnlyBar", "Light"),
                                    QT_TRANSLATE_NOOP("rows::ShowOnlyBar", "Regular"),
                                    QT_TRANSLATE_NOOP("rows::ShowOnlyBar", "Medium"),
                                    QT_TRANSLATE_NOOP("rows::ShowOnlyBar", "Semi Bold"),
                                    QT_TRANSLATE_NOOP("rows::ShowOnlyBar", "Bold"),
                                    QT_TRANSLATE_NOOP("rows::ShowOnlyBar", "Extra Bold"),
                                    QT_TRANSLATE_NOOP("rows::ShowOnlyBar", "Black")};
// As with the weights, the position is the value: familyConditions() hands on the index and
// applyConditions() sets it. Reordering the names would change what a Conditions means, and
// Conditions::kLastClass has to stay the last index, 8.
constexpr const char *kWidths[] = {QT_TRANSLATE_NOOP("rows::ShowOnlyBar", "Ultra Condensed"),
                                   QT_TRANSLATE_NOOP("rows::ShowOnlyBar", "Extra Condensed"),
                                   QT_TRANSLATE_NOOP("rows::ShowOnlyBar", "Condensed"),
                                   QT_TRANSLATE_NOOP("rows::ShowOnlyBar", "Semi Condensed"),
                                   QT_TRANSLATE_NOOP("rows::ShowOnlyBar", "Normal"),
                                   QT_TRANSLATE_NOOP("rows::ShowOnlyBar", "Semi Expanded"),
                                   QT_TRANSLATE_NOOP("rows::ShowOnlyBar", "Expanded"),
                                   QT_TRANSLATE_NOOP("rows::ShowOnlyBar", "Extra Expanded"),
                                   QT_TRANSLATE_NOOP("rows::ShowOnlyBar", "Ultra Expanded")};

// The array's length is part of the type, so a list of names with more or fewer than nine entries
// does not compile. The names are only marked for translation where they are listed, and are
// translated here.
QComboBox *classBox(const char *const (&names)[9], int chosen, const QString &caption,
                    const char *name, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(caption);
    for (const char *entry : names)
        box->addItem(ShowOnlyBar::tr(entry));
    box->setCurrentIndex(chosen);
    return box;
}

} // namespace

// The weight and width ranges sit in a pop-up, so the bar is no taller for them.
void ShowOnlyBar::buildFamilyControls()
{
    familyView_ = conditionBox(tr("One row per family"), "showFamilyView", body_);
    // Loaded before connecting, or a family view kept from the last run would be saved again and
    // send changed() while the bar is being built.
    familyView_->setChecked(platform::Settings().value(kFamilyViewKey, false).toBool());
    connect(familyView_, &QCheckBox::toggled, this, [this](bool on) {
        platform::Settings().setValue(kFamilyViewKey, on);
        emit changed();
    });
    ranges_ = new QToolButton(body_);
    ranges_->setObjectName(QStringLiteral("showWeightAndWidth"));
    ranges_->setPopupMode(QToolButton::InstantPopup);
    ranges_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto *menu = new QMenu(ranges_);
    auto *panel = new QWidget(menu);
    panel->setObjectName(QStringLiteral("showRanges"));
    lightest_ = classBox(kWeights, 0, tr("Lightest weight"), "showLightest", panel);
    boldest_ =
        classBox(kWeights, Conditions::kLastClass, tr("Boldest weight"), "showBoldest", panel);
    narrowest_ = classBox(kWidths, 0, tr("Narrowest width"), "showNarrowest", panel);
    widest_ = classBox(kWidths, Conditions::kLastClass, tr("Widest width"), "showWidest", panel);
    auto *grid = new QGridLayout(panel);
    // QT_TR_NOOP only marks the captions for translation; tr() in the loop does the translating.
    const struct {
        const char *caption;
        QComboBox *low;
        QComboBox *high;
    } lines[] = {{QT_TR_NOOP("Weight:"), lightest_, boldest_},
                 {QT_TR_NOOP("Width:"), narrowest_, widest_}};
    for (int line = 0; line < 2; ++line) {
        auto *caption = new QLabel(tr(lines[line].caption), panel);
        caption->setBuddy(lines[line].low);
        grid->addWidget(caption, line, 0);
        grid->addWidget(lines[line].low, line, 1);
        grid->addWidget(new QLabel(tr("to"), panel), line, 2);
        grid->addWidget(lines[line].high, line, 3);
    }
    auto *action = new QWidgetAction(menu);
    // The action takes over the panel, which then shows inside the menu like an entry.
    action->setDefaultWidget(panel);
    menu->addAction(action);
    ranges_->setMenu(menu);
    // The other end of a range follows one moved past it, so a range is never empty.
    const auto pair = [this](QComboBox *low, QComboBox *high) {
        // With the weights at Thin to Regular (0 to 3), moving the low end to Bold (6) finds 3 < 6
        // and takes the high end to 6 too, leaving just Bold. The high end is blocked for that
        // step, or its own handler would send changed() a second time.
        connect(low, &QComboBox::currentIndexChanged, this, [this, high](int index) {
            if (high->currentIndex() < index) {
                const QSignalBlocker blocker(high);
                high->setCurrentIndex(index);
            }
            showRanges();
            emit changed();
        });
        // The same the other way: with Medium to Black (4 to 8), moving the high end to Light (2)
        // takes the low end down to 2.
        connect(high, &QComboBox::currentIndexChanged, this, [this, low](int index) {
            if (low->currentIndex() > index) {
                const QSignalBlocker blocker(low);
                low->setCurrentIndex(index);
            }
            showRanges();
            emit changed();
        });
    };
    pair(lightest_, boldest_);
    pair(narrowest_, widest_);
    // No handler has run yet, so the button gets its first text here.
    showRanges();
}

// The button says the ranges chosen: "Weight and width" for any, "Bold to Black, Condensed".
void ShowOnlyBar::showRanges()
{
    // Gives an empty string for the full range, one name when both ends agree, and otherwise both
    // names. Bold to Black (6 to 8) differs at its ends and is written out; Condensed to Condensed
    // (2 to 2) gives the single name.
    const auto range = [](const QComboBox *low, const QComboBox *high) {
        if (low->currentIndex() == 0 && high->currentIndex() == Conditions::kLastClass)
            return QString();
        if (low->currentIndex() == high->currentIndex())
            return low->currentText();
        return tr("%1 to %2").arg(low->currentText(), high->currentText());
    };
    QStringList chosen{range(lightest_, boldest_), range(narrowest_, widest_)};
    // A full range says nothing, and dropping it here keeps a stray comma out of the joined text.
    chosen.removeAll(QString());
    const QString text =
        chosen.isEmpty() ? tr("Weight and width") : chosen.join(QLatin1String(", "));
    ranges_->setText(text);
    ranges_->setAccessibleName(tr("Weight and width: %1").arg(text));
}

// The ends go out as positions in kWeights and kWidths, both included in the range. The handlers
// on the four lists keep the low end from passing the high one when the user moves either.
void ShowOnlyBar::familyConditions(Conditions &conditions) const
{
    conditions.familyView = familyView_->isChecked();
    conditions.lightest = lightest_->currentIndex();
    conditions.boldest = boldest_->currentIndex();
    conditions.narrowest = narrowest_->currentIndex();
    conditions.widest = widest_->currentIndex();
}

// Show All gives every row back, the family view's folded ones too; so it is
// off at the next start as well.
void ShowOnlyBar::clearFamilyControls()
{
    // All are blocked before the first is set: otherwise each step would send changed(), and the
    // ends of a range would push each other about on the way.
    const QSignalBlocker viewBlocker(familyView_);
    const QSignalBlocker lightestBlocker(lightest_);
    const QSignalBlocker boldestBlocker(boldest_);
    const QSignalBlocker narrowestBlocker(narrowest_);
    const QSignalBlocker widestBlocker(widest_);
    familyView_->setChecked(false);
    lightest_->setCurrentIndex(0);
    boldest_->setCurrentIndex(Conditions::kLastClass);
    narrowest_->setCurrentIndex(0);
    widest_->setCurrentIndex(Conditions::kLastClass);
    // The blocked lists did not refresh the button, so it is done here.
    showRanges();
    // The box's handler, which normally saves this, was blocked. Looking first spares a write when
    // the family view was off already.
    if (platform::Settings().value(kFamilyViewKey, false).toBool())
        platform::Settings().setValue(kFamilyViewKey, false);
}

void ShowOnlyBar::buildCollectionChoice()
{
    collection_ = new QComboBox(body_);
    collection_->setObjectName(QStringLiteral("showCollection"));
    collection_->setAccessibleName(tr("Collection"));
    collection_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Puts in the two fixed entries before the handler below is connected. Nothing was chosen
    // before, so this sends no changed().
    setCollections({});
    collectionsButton_ = new QToolButton(body_);
    collectionsButton_->setObjectName(QStringLiteral("showCollections"));
    collectionsButton_->setText(tr("Collections"));
    collectionsButton_->setAccessibleName(tr("Collections"));
    collectionsButton_->setPopupMode(QToolButton::InstantPopup);
    collectionsMenu_ = new QMenu(collectionsButton_);
    collectionsMenu_->setObjectName(QStringLiteral("collectionsMenu"));
    collectionsButton_->setMenu(collectionsMenu_);
    connect(collectionsMenu_, &QMenu::aboutToShow, this, &ShowOnlyBar::fillCollectionsMenu);
    // The second data role marks a smart collection. Such a choice is announced by name through
    // its own signal instead of changed(), as chosenCollection() does not report it.
    connect(collection_, &QComboBox::currentIndexChanged, this, [this] {
        if (collection_->currentData(Qt::UserRole + 1).toBool())
            emit smartCollectionChosen(collection_->currentData().toString());
        else
            emit changed();
    });
}

// Made when it opens, so it names the collections as they are then.
void ShowOnlyBar::fillCollectionsMenu()
{
    collectionsMenu_->clear();
    QAction *save = collectionsMenu_->addAction(tr("&Save as Collection…"), this,
                                                &ShowOnlyBar::saveAsCollection);
    save->setObjectName(QStringLiteral("saveAsCollection"));
    // Builds one submenu whose entries each send `signal` with a collection's name. Each entry
    // keeps its own copy of the name, so it does not depend on collections_ staying the same. The
    // shortlist is offered for export alone, as it can be neither renamed nor deleted here.
    const auto addNamed = [this](const QString &caption, const char *name, bool withShortlist,
                                 void (ShowOnlyBar::*signal)(const QString &)) {
        QMenu *menu = collectionsMenu_->addMenu(caption);
        menu->setObjectName(QString::fromLatin1(name));
        if (withShortlist)
            menu->addAction(tr("Shortlist"), this,
                            [this, signal] { emit(this->*signal)(Collections::shortlistKey()); });
        for (const auto &[collection, smart] : collections_)
            menu->addAction(collection, this,
                            [this, signal, collection] { emit(this->*signal)(collection); });
        // With no collections, Rename and Delete are greyed. Export has the shortlist at least,
        // and so stays enabled.
        menu->setEnabled(!menu->isEmpty());
    };
    addNamed(tr("&Rename"), "renameCollectionMenu", false, &ShowOnlyBar::renameCollection);
    addNamed(tr("&Delete"), "deleteCollectionMenu", false, &ShowOnlyBar::deleteCollection);
    collectionsMenu_->addSeparator();
    addNamed(tr("&Export"), "exportCollectionMenu", true, &ShowOnlyBar::exportCollection);
    collectionsMenu_->addAction(tr("&Import…"), this, &ShowOnlyBar::importCollection)
        ->setObjectName(QStringLiteral("importCollection"));
}

// Rebuilds the list and keeps the choice by name, not by position, as names may have come, gone or
// moved. Nothing is sent when the chosen one is still there.
void ShowOnlyBar::setCollections(const std::vector<std::pair<QString, bool>> &collections)
{
    collections_ = collections;
    // Read before the box is emptied, which would lose it. A chosen smart collection reads as none
    // here, so the box goes back to "Any collection" for it.
    const QString chosen = chosenCollection();
    const QSignalBlocker blocker(collection_);
    collection_->clear();
    collection_->addItem(tr("Any collection"), QString());
    collection_->addItem(tr("Shortlist"), Collections::shortlistKey());
    for (const auto &[name, smart] : collections) {
        collection_->addItem(smart ? tr("%1 (smart)").arg(name) : name, name);
        // The entry just added is the last one. The two fixed entries never get this mark, and a
        // missing mark reads as false.
        collection_->setItemData(collection_->count() - 1, smart, Qt::UserRole + 1);
    }
    // A name that is gone gives -1, which becomes index 0, "Any collection". The blocker holds
    // back only the box's signal, so the bar itself can still send changed() below.
    const int at = collection_->findData(chosen);
    collection_->setCurrentIndex(std::max(0, at));
    // The collection narrowing the rows is gone: they are no longer narrowed by it.
    if (at < 0 && !chosen.isEmpty())
        emit changed();
}

// Empty for "Any collection", for a box not made yet and for a smart collection; the shortlist
// gives its own key.
QString ShowOnlyBar::chosenCollection() const
{
    if (!collection_ || collection_->currentData(Qt::UserRole + 1).toBool())
        return {};
    return collection_->currentData().toString();
}

// Replaces the whole state of the conditions: what `conditions` does not ask for is cleared, not
// kept. However many controls move, changed() is sent once, at the end.
void ShowOnlyBar::applyConditions(const Conditions &conditions)
{
    clear();
    {
        // A blocker puts back the state it found, so the one inside setCharacters() ends without
        // letting this one go. The block closes before the last line, where the bar must be able
        // to send again.
        const QSignalBlocker blocker(this);
        // hasCharacters_ is not in this table because setCharacters() ticks it together with
        // filling and showing its field.
        const std::pair<QCheckBox *, bool> boxes[] = {
            {drawsSample_, conditions.drawsSample},
            {monospace_, conditions.monospace},
            {variable_, conditions.variable},
            {colour_, conditions.colour},
            {realItalic_, conditions.realItalic},
            {hasFeatures_, conditions.hasFeatures},
            {shortlisted_, conditions.shortlisted},
            {installedTwice_, conditions.installedTwice},
            {openedFromFiles_, conditions.openedFromFiles}};
        for (const auto &[box, on] : boxes) {
            const QSignalBlocker boxBlocker(box);
            box->setChecked(on);
        }
        if (conditions.hasCharacters)
            setCharacters(conditions.characters);
        const QSignalBlocker scriptBlocker(script_);
        // A value not in the list gives -1 and falls back to index 0, the any entry, as it does
        // for the boxes below. The scripts are listed only after setScriptCounts(), so one asked
        // for earlier is lost.
        script_->setCurrentIndex(std::max(0, script_->findData(conditions.script)));
        const QSignalBlocker collectionBlocker(collection_);
        collection_->setCurrentIndex(std::max(0, collection_->findData(conditions.collection)));
        const QSignalBlocker classBlocker(faceClass_);
        faceClass_->setCurrentIndex(std::max(0, faceClass_->findData(conditions.faceClass)));
        // The languages have to be in the box before one is looked up, or the lookup would end at
        // "Any language".
        fillLanguages();
        const QSignalBlocker languageBlocker(language_);
        language_->setCurrentIndex(std::max(0, language_->findData(conditions.language)));
        const QSignalBlocker viewBlocker(familyView_);
        // Blocked, so a family view that comes with the conditions is not saved for the next
        // start; clear() has already saved it as off.
        familyView_->setChecked(conditions.familyView);
        const std::pair<QComboBox *, int> ends[] = {{lightest_, conditions.lightest},
                                                    {boldest_, conditions.boldest},
                                                    {narrowest_, conditions.narrowest},
                                                    {widest_, conditions.widest}};
        // The ends are set as given, because the handlers that keep a range in order are blocked.
        // The caller has to pass positions from 0 to 8, with the low end no higher than the high
        // one.
        for (const auto &[box, value] : ends) {
            const QSignalBlocker endBlocker(box);
            box->setCurrentIndex(value);
        }
        showRanges();
    }
    emit changed();
}

} // namespace rows
