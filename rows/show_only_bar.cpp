#include "rows/show_only_bar.h"

#include "rows/collections.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace rows {

namespace {

// A paste of a whole book would be asked of every row for each of its letters.
constexpr int kCharactersMost = 1000;

QCheckBox *conditionBox(const QString &caption, const char *name, QWidget *parent)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(caption);
    return box;
}

} // namespace

ShowOnlyBar::ShowOnlyBar(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("showOnlyBar"));
    setAccessibleName(tr("Show only"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);

    conditionsRow_ = new QWidget(this);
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
    characters_->setFixedWidth(characters_->fontMetrics().averageCharWidth() * 12);
    characters_->hide();
    auto *charactersCell = new QWidget(conditionsRow_);
    auto *charactersLine = new QHBoxLayout(charactersCell);
    charactersLine->setContentsMargins(0, 0, 0, 0);
    charactersLine->addWidget(hasCharacters_);
    charactersLine->addWidget(characters_);
    // Ten captions in a row are wider than the list: they go four to a line.
    auto *boxes = new QGridLayout(conditionsRow_);
    boxes->setContentsMargins(0, 0, 0, 0);
    boxes->setVerticalSpacing(2);
    constexpr int kBoxesInALine = 4;
    int place = 0;
    for (QWidget *cell : std::initializer_list<QWidget *>{
             drawsSample_, monospace_, variable_, colour_, realItalic_, hasFeatures_, shortlisted_,
             openedFromFiles_, installedTwice_}) {
        boxes->addWidget(cell, place / kBoxesInALine, place % kBoxesInALine, Qt::AlignLeft);
        ++place;
    }
    // Last, and spanning the rest of its line, so the field showing moves no other box.
    boxes->addWidget(charactersCell, place / kBoxesInALine, place % kBoxesInALine, 1, -1,
                     Qt::AlignLeft);
    boxes->setColumnStretch(kBoxesInALine, 1);
    setTabOrder(shortlisted_, openedFromFiles_);
    setTabOrder(openedFromFiles_, installedTwice_);
    setTabOrder(installedTwice_, hasCharacters_);
    setTabOrder(hasCharacters_, characters_);
    connect(hasCharacters_, &QCheckBox::toggled, this, [this](bool on) {
        characters_->setVisible(on);
        if (on)
            characters_->setFocus(Qt::OtherFocusReason);
    });
    for (QCheckBox *box : conditionBoxes())
        connect(box, &QCheckBox::toggled, this, &ShowOnlyBar::changed);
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
    script_->addItem(tr("Any script"), -1);
    scriptLabel_->setBuddy(script_);
    connect(script_, &QComboBox::currentIndexChanged, this, &ShowOnlyBar::changed);

    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("showCount"));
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
    layout->addWidget(conditionsRow_);
    buildCollectionsLine(layout);
    layout->addLayout(bottom);
    hide();
}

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
    if (c.hasCharacters)
        c.characters = characters_->text();
    c.installedTwice = installedTwice_->isChecked();
    c.openedFromFiles = openedFromFiles_->isChecked();
    c.script = script_->currentData().toInt();
    c.collection = chosenCollection();
    return c;
}

void ShowOnlyBar::clear()
{
    const QSignalBlocker blocker(this);
    for (QCheckBox *box : conditionBoxes()) {
        const QSignalBlocker boxBlocker(box);
        box->setChecked(false);
    }
    const QSignalBlocker charactersBlocker(characters_);
    characters_->clear();
    characters_->hide();
    const QSignalBlocker scriptBlocker(script_);
    script_->setCurrentIndex(0);
    const QSignalBlocker collectionBlocker(collection_);
    collection_->setCurrentIndex(0);
}

std::vector<QCheckBox *> ShowOnlyBar::conditionBoxes() const
{
    return {drawsSample_, monospace_,   variable_,      colour_,         realItalic_,
            hasFeatures_, shortlisted_, hasCharacters_, installedTwice_, openedFromFiles_};
}

void ShowOnlyBar::setCharacters(const QString &characters)
{
    const QSignalBlocker blocker(this);
    const QSignalBlocker boxBlocker(hasCharacters_);
    const QSignalBlocker charactersBlocker(characters_);
    hasCharacters_->setChecked(true);
    // Cut at the field's length, never between the halves of a character.
    qsizetype kept = std::min(characters.size(), qsizetype(kCharactersMost));
    if (kept < characters.size() && characters[kept - 1].isHighSurrogate())
        --kept;
    characters_->setText(characters.left(kept));
    characters_->show();
}

void ShowOnlyBar::setCountedCharacters(const QString &characters)
{
    countedCharacters_ = characters;
}

void ShowOnlyBar::setScriptCounts(const std::vector<int> &counts)
{
    if (script_->count() > 1)
        return;
    const QSignalBlocker blocker(script_);
    for (int system = QFontDatabase::Latin; system < int(counts.size()); ++system) {
        const auto writingSystem = QFontDatabase::WritingSystem(system);
        script_->addItem(tr("%1 (%2)").arg(QFontDatabase::writingSystemName(writingSystem),
                                           QLocale().toString(counts[std::size_t(system)])),
                         system);
    }
}

void ShowOnlyBar::setCount(int shown, int total, int checking)
{
    QLocale locale;
    // The C locale leaves out the thousands separator unless told.
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    QString text =
        countedCharacters_.isEmpty()
            ? tr("%1 of %2 fonts").arg(locale.toString(shown), locale.toString(total))
        : shown == 1 ? tr("%1 of %2 fonts has %3")
                           .arg(locale.toString(shown), locale.toString(total), countedCharacters_)
                     : tr("%1 of %2 fonts have %3")
                           .arg(locale.toString(shown), locale.toString(total), countedCharacters_);
    if (checking > 0)
        text = tr("%1, checking %2 more").arg(text, locale.toString(checking));
    // On a line of its own: the script box's line has no room for both.
    if (shortlistInstalled_ < shortlistListed_)
        text =
            tr("%1\n%2 of %3 on the shortlist are installed")
                .arg(text, locale.toString(shortlistInstalled_), locale.toString(shortlistListed_));
    if (text == count_->text())
        return;
    count_->setText(text);
    // Said when it changes, wherever the focus is.
    QAccessibleEvent event(count_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void ShowOnlyBar::setShortlistCount(int installed, int listed)
{
    shortlistInstalled_ = installed;
    shortlistListed_ = listed;
}

void ShowOnlyBar::setOpen(bool open)
{
    open_ = open;
    conditionsRow_->setVisible(open);
    scriptLabel_->setVisible(open);
    script_->setVisible(open);
    close_->setVisible(open);
    collectionsLine_->setVisible(open);
}

void ShowOnlyBar::focusFirst()
{
    drawsSample_->setFocus(Qt::ShortcutFocusReason);
}

void ShowOnlyBar::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier)
        return QFrame::keyPressEvent(event);
    emit escaped();
}

} // namespace rows

namespace rows {

bool ShowOnlyBar::event(QEvent *event)
{
    const bool handled = QFrame::event(event);
    if (event->type() == QEvent::LayoutRequest)
        emit layoutChanged();
    return handled;
}

} // namespace rows

namespace rows {

void ShowOnlyBar::buildCollectionsLine(QVBoxLayout *layout)
{
    collectionsLine_ = new QWidget(this);
    collectionsLine_->setObjectName(QStringLiteral("showCollectionsLine"));
    collection_ = new QComboBox(collectionsLine_);
    collection_->setObjectName(QStringLiteral("showCollection"));
    collection_->setAccessibleName(tr("Collection"));
    collection_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    setCollections({});
    collectionsButton_ = new QToolButton(collectionsLine_);
    collectionsButton_->setObjectName(QStringLiteral("showCollections"));
    collectionsButton_->setText(tr("Collections"));
    collectionsButton_->setAccessibleName(tr("Collections"));
    collectionsButton_->setPopupMode(QToolButton::InstantPopup);
    collectionsMenu_ = new QMenu(collectionsButton_);
    collectionsMenu_->setObjectName(QStringLiteral("collectionsMenu"));
    collectionsButton_->setMenu(collectionsMenu_);
    connect(collectionsMenu_, &QMenu::aboutToShow, this, &ShowOnlyBar::fillCollectionsMenu);
    connect(collection_, &QComboBox::currentIndexChanged, this, [this] {
        if (collection_->currentData(Qt::UserRole + 1).toBool())
            emit smartCollectionChosen(collection_->currentData().toString());
        else
            emit changed();
    });
    auto *line = new QHBoxLayout(collectionsLine_);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(collection_);
    line->addWidget(collectionsButton_);
    line->addStretch(1);
    collectionsLine_->hide();
    layout->addWidget(collectionsLine_);
}

// Made when it opens, so it names the collections as they are then.
void ShowOnlyBar::fillCollectionsMenu()
{
    collectionsMenu_->clear();
    QAction *save = collectionsMenu_->addAction(tr("&Save as Collection…"), this,
                                                &ShowOnlyBar::saveAsCollection);
    save->setObjectName(QStringLiteral("saveAsCollection"));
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
        menu->setEnabled(!menu->isEmpty());
    };
    addNamed(tr("&Rename"), "renameCollectionMenu", false, &ShowOnlyBar::renameCollection);
    addNamed(tr("&Delete"), "deleteCollectionMenu", false, &ShowOnlyBar::deleteCollection);
    collectionsMenu_->addSeparator();
    addNamed(tr("&Export"), "exportCollectionMenu", true, &ShowOnlyBar::exportCollection);
    collectionsMenu_->addAction(tr("&Import…"), this, &ShowOnlyBar::importCollection)
        ->setObjectName(QStringLiteral("importCollection"));
}

void ShowOnlyBar::setCollections(const std::vector<std::pair<QString, bool>> &collections)
{
    collections_ = collections;
    const QString chosen = chosenCollection();
    const QSignalBlocker blocker(collection_);
    collection_->clear();
    collection_->addItem(tr("Any collection"), QString());
    collection_->addItem(tr("Shortlist"), Collections::shortlistKey());
    for (const auto &[name, smart] : collections) {
        collection_->addItem(smart ? tr("%1 (smart)").arg(name) : name, name);
        collection_->setItemData(collection_->count() - 1, smart, Qt::UserRole + 1);
    }
    const int at = collection_->findData(chosen);
    collection_->setCurrentIndex(std::max(0, at));
    // The collection narrowing the rows is gone: they are no longer narrowed by it.
    if (at < 0 && !chosen.isEmpty())
        emit changed();
}

QString ShowOnlyBar::chosenCollection() const
{
    if (!collection_ || collection_->currentData(Qt::UserRole + 1).toBool())
        return {};
    return collection_->currentData().toString();
}

void ShowOnlyBar::applyConditions(const Conditions &conditions)
{
    clear();
    {
        const QSignalBlocker blocker(this);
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
        script_->setCurrentIndex(std::max(0, script_->findData(conditions.script)));
        const QSignalBlocker collectionBlocker(collection_);
        collection_->setCurrentIndex(std::max(0, collection_->findData(conditions.collection)));
    }
    emit changed();
}

} // namespace rows
