/*
 * Joins the parts that list, narrow, search and draw the font rows, and carries events between
 * them. Parts holds them and is wired once, when FontRows is built. When Narrowing chooses rows,
 * show() hands them to the layout and then brings the current row, the find count and the bar into
 * line. Changes to the size, the type settings or the families come in through the public methods,
 * which update the painters, repaint the samples in view and narrow again where the choice of rows
 * may differ. Family view is followed from the conditions applied, not from those merely ticked.
 */
#include "rows/font_rows.h"

#include "model/sample_state.h"
#include "platform/label.h"
#include "platform/picture_box.h"
#include "platform/text_box.h"
#include "rows/collections.h"
#include "rows/current_row.h"
#include "rows/find_field.h"
#include "rows/narrowing.h"
#include "rows/row_actions.h"
#include "rows/row_finder.h"
#include "rows/row_layout.h"
#include "rows/row_sample_painter.h"
#include "rows/row_table.h"
#include "rows/scroller.h"
#include "rows/shortlist.h"
#include "rows/show_only_bar.h"
#include "rows/tag_painter.h"
#include "typeset/font_families.h"
#include "typeset/sample_painter.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFileDialog>
#include <QHash>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

namespace rows {

// The find field, the bar and the two labels are children of the window, which deletes them; the
// other parts are members and refer to one another.
struct FontRows::Parts {
    // Members are built in the order they are declared below, whatever the order here. The
    // shortlist and the widgets have to stay declared ahead of the table, scroller, layout and
    // narrowing, which take them or one another as arguments.
    Parts(const RowControls &controls, model::FontList &families, model::SampleState &sample,
          typeset::SamplePainter &engine, QWidget *window)
        : controls(controls), sample(sample), engine(engine), window(window), rowPainter(engine),
          findField(new FindField(window)), showOnlyBar(new ShowOnlyBar(window)),
          noMatch(new QLabel(window)), sizeFlash(new QLabel(window)),
          table(controls.lstFonts, controls.picHolder, controls.lblFontItem, controls.lblFontLabel,
                families, sample),
          scroller(controls.picMainHolder, controls.picHolder, controls.VScroll, showOnlyBar,
                   findField, noMatch),
          layout(table, scroller, controls.picHolder, controls.VScroll, sample),
          narrowing(table, shortlist, sample, engine, showOnlyBar, findField, noMatch, scroller,
                    controls.picHolder),
          finder(table, layout, narrowing, scroller, findField),
          current(table, layout, controls.picHolder),
          actions(table, layout, current, shortlist, sample, engine, controls.picHolder, window)
    {
    }

    void wire();
    // Collections: the star, the narrowing, the bar's choice and menu, and the
    // row menu's "Add to Collection".
    void wireCollections();
    void collectionsChanged();
    void addCollectionsMenu(QMenu *menu, const QString &family);
    // Asks for a collection's name; empty when the user cancels.
    QString askName(const QString &title, const QString &name);
    void saveAsCollection();
    void exportCollection(const QString &name);
    void importCollection();
    // Narrowing chose these rows: they move, the current row stays among them,
    // and the bar counts them.
    void show(const std::vector<bool> &shown, bool asBuilt);
    // The layout knows the rows shown once it has looked at them; before any
    // narrowing that is every row, not none.
    void updateBar()
    {
        layout.capture();
        narrowing.updateBar(int(layout.shownRows().size()));
    }
    void showAll();
    void closeBar();
    void focusText() { controls.txtPreviewtext->setFocus(Qt::OtherFocusReason); }
    // Only the samples in view are drawn again, not their tags; the others take
    // the settings when they come into view.
    void repaintSamples();
    void flashSize();
    // The family view came on or went off: the tags count styles, and Weight
    // and Width choose among a family's static faces, only while it is on.
    void followFamilyView();
    // The state the tags and painters were last told of; followFamilyView() compares it with the
    // applied conditions to see a change.
    bool familyView = false;
    // Number of styles by family, filled as tags ask for them and emptied when the view or the
    // families change.
    QHash<QString, int> styleCounts;
    void followOwnSamples();

    RowControls controls;
    model::SampleState &sample;
    typeset::SamplePainter &engine;
    QWidget *window;
    Shortlist shortlist;
    Collections collections;
    TagPainter tagPainter;
    RowSamplePainter rowPainter;
    FindField *findField;
    ShowOnlyBar *showOnlyBar;
    QLabel *noMatch;
    QLabel *sizeFlash;
    QTimer sizeFlashTimer;
    RowTable table;
    Scroller scroller;
    RowLayout layout;
    Narrowing narrowing;
    RowFinder finder;
    CurrentRow current;
    RowActions actions;
    // Gives each collection's name and whether it is smart. collectionsChanged() calls it, and an
    // empty std::function throws, so wireCollections() has to set it first.
    std::function<std::vector<std::pair<QString, bool>>()> listedCollections;
};

FontRows::FontRows(const RowControls &controls, model::FontList &families,
                   model::SampleState &sample, typeset::SamplePainter &engine, QWidget *window)
    : d(std::make_unique<Parts>(controls, families, sample, engine, window))
{
    d->tagPainter.setShortlist(&d->shortlist);
    // Another program changed the list: any tag may have gained or lost its mark.
    d->shortlist.changed = [this] {
        d->table.repaintAllTags();
        d->narrowing.shortlistChanged();
    };
    (*controls.lblFontLabel)[0].setPainter(&d->tagPainter);
    (*controls.lblFontItem)[0].setPainter(&d->rowPainter);
    d->rowPainter.noteOf = [this](const QString &face) { return d->narrowing.languageNote(face); };
    d->actions.noteOf = d->rowPainter.noteOf;
    // A family counts as not installed when the engine knows a file it was read from.
    d->tagPainter.isNotInstalled = [&engine](const QString &family) {
        return !engine.families().fileOf(family).isEmpty();
    };
    d->tagPainter.shownName = [&engine](const QString &row) {
        return engine.families().shownName(row);
    };
    // Answers 0 while the family view is off, without touching the cache. While it is on, the
    // engine lists a family's styles once and later questions take the stored count.
    d->tagPainter.stylesOf = [this](const QString &family) {
        if (!d->familyView)
            return 0;
        const auto known = d->styleCounts.constFind(family);
        if (known != d->styleCounts.cend())
            return *known;
        const int count = int(d->engine.families().styles(family).size());
        d->styleCounts.insert(family, count);
        return count;
    };
    // A screen reader hears each row once, as its sample: the font, the text and
    // its styles, and what the tag marks.
    controls.picHolder->setListName(tr("Fonts"));
    (*controls.lblFontItem)[0].setSpeaksForItem(true);
    controls.picHolder->setDescriber([this](const platform::Label &label) {
        QStringList said;
        if (d->table.isSample(label)) {
            said << d->tagPainter.description(label.fontName());
            said << d->narrowing.languageNote(label.fontName());
        }
        said << d->actions.notInstalledNote(label);
        said << d->actions.ownSampleNote(label);
        // Notes that do not apply come back empty; removing them keeps stray commas out, so "a",
        // "" and "b" are read as "a, b".
        said.removeAll(QString());
        return said.join(QStringLiteral(", "));
    });
    controls.picHolder->setNamer([&engine](const platform::Label &label) {
        return engine.families().shownName(label.fontName());
    });
    d->noMatch->setObjectName(QStringLiteral("noMatch"));
    d->noMatch->setText(tr("No font matches"));
    d->noMatch->setAlignment(Qt::AlignCenter);
    d->noMatch->hide();
    d->sizeFlash->setObjectName(QStringLiteral("sizeFlash"));
    d->sizeFlash->setAutoFillBackground(true);
    d->sizeFlash->setFrameShape(QFrame::StyledPanel);
    d->sizeFlash->setMargin(8);
    // The flash lies over the rows, so clicks and the wheel have to pass through it to them.
    d->sizeFlash->setAttribute(Qt::WA_TransparentForMouseEvents);
    d->sizeFlash->hide();
    d->sizeFlashTimer.setSingleShot(true);
    d->sizeFlashTimer.setInterval(900);
    d->wire();
    d->wireCollections();
}

FontRows::~FontRows() = default;

// Meant to run once: a second call would connect each signal again and run its handler twice.
void FontRows::Parts::wire()
{
    QObject::connect(&sizeFlashTimer, &QTimer::timeout, sizeFlash, &QWidget::hide);
    QObject::connect(findField, &FindField::searched, findField, [this] { finder.find(); });
    QObject::connect(findField, &FindField::next, findField, [this] { finder.findAgain(1); });
    QObject::connect(findField, &FindField::previous, findField, [this] { finder.findAgain(-1); });
    QObject::connect(findField, &FindField::closed, findField, [this] {
        finder.close();
        focusText();
    });
    QObject::connect(findField, &FindField::toContent, findField,
                     [this] { controls.picHolder->setFocus(Qt::OtherFocusReason); });
    // The match is shown as Show All would show it, and gone to.
    QObject::connect(findField, &FindField::showHidden, findField, [this] {
        // The conditions are cleared before the search, so that it runs with none of them ticked
        // and can reach the match they hid.
        showOnlyBar->clear();
        finder.find();
    });
    // A find only offers its row. The focus stays in the find field while the user types, and the
    // row becomes current once the list has the focus or a command asks for it.
    finder.wentTo = [this](int row) { current.offer(row); };
    finder.shownName = [this](const QString &row) { return engine.families().shownName(row); };
    scroller.rowPitchTwips = [this] { return layout.pitchTwips(); };
    QObject::connect(findField, &FindField::narrowingToggled, findField, [this] { finder.find(); });
    QObject::connect(findField, &FindField::layoutChanged, findField,
                     [this] { scroller.layOutStrips(); });
    QObject::connect(showOnlyBar, &ShowOnlyBar::changed, showOnlyBar, [this] {
        // The sample's change retexts the rows and narrows them again.
        if (const std::optional<QString> text = narrowing.scriptSample(sample.text()))
            sample.setText(*text);
        // Needed even when no new sample was set, as the conditions themselves have changed.
        narrowing.narrow();
    });
    QObject::connect(showOnlyBar, &ShowOnlyBar::showAll, showOnlyBar, [this] { showAll(); });
    QObject::connect(showOnlyBar, &ShowOnlyBar::escaped, showOnlyBar, [this] {
        // Escape works in two steps: the first press drops the conditions, and the next, with none
        // left, closes the bar.
        if (narrowing.conditions().any())
            showAll();
        else
            closeBar();
    });
    QObject::connect(showOnlyBar, &ShowOnlyBar::closed, showOnlyBar, [this] { closeBar(); });
    QObject::connect(showOnlyBar, &ShowOnlyBar::layoutChanged, showOnlyBar,
                     [this] { scroller.layOutStrips(); });
    QObject::connect(
        &narrowing, &Narrowing::chosen, &narrowing,
        [this](const std::vector<bool> &shown, bool asBuilt) { show(shown, asBuilt); });
    QObject::connect(&narrowing, &Narrowing::countChanged, &narrowing, [this] { updateBar(); });
    followOwnSamples();
}

// Remembered between runs, so the rows start with own samples when it was left on.
void FontRows::Parts::followOwnSamples()
{
    const auto follow = [this](bool on) {
        rowPainter.setOwnSamples(on);
        actions.setOwnSamples(on);
        repaintSamples();
    };
    // The signal reports only later toggles, so the remembered state has to be applied once by
    // hand.
    follow(showOnlyBar->ownSamples());
    QObject::connect(showOnlyBar, &ShowOnlyBar::ownSamplesToggled, showOnlyBar, follow);
}

void FontRows::Parts::show(const std::vector<bool> &shown, bool asBuilt)
{
    // Runs before the early return below, because the family view can change while the rows shown
    // stay the same.
    followFamilyView();
    // On false the current row, the find count and the screen reader are left alone, and only the
    // bar is brought up to date.
    if (!layout.show(shown, asBuilt)) {
        updateBar();
        return;
    }
    // Has to follow layout.show(), since it asks the layout whether the current row still shows
    // and which shown row is nearest.
    current.keepShown();
    finder.recount();
    updateBar();
    // Tells a screen reader that the list's items changed, so that it does not go on with the old
    // ones.
    QAccessibleEvent event(controls.picHolder, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&event);
}

// Shows every row again, as built.
void FontRows::Parts::showAll()
{
    showOnlyBar->clear();
    // This changes the box without a signal, so the search is run by hand below when the field is
    // open.
    findField->setNarrows(false);
    if (!findField->isHidden())
        finder.find();
    narrowing.narrow();
    // The thin strip's button goes with it.
    if (!showOnlyBar->isOpen())
        focusText();
}

void FontRows::Parts::closeBar()
{
    showOnlyBar->setOpen(false);
    updateBar();
    focusText();
}

void FontRows::listFonts()
{
    // Handed over before any row is built or narrowed, while the sample still has the text the
    // program started with.
    d->narrowing.setStartupSample(d->sample.text());
    d->table.listFonts(*d->controls.VScroll);
    // A family view kept from the last run folds the rows at once.
    if (d->narrowing.conditions().any()) {
        d->narrowing.narrow();
        d->updateBar();
    }
}

void FontRows::followDirection()
{
    d->layout.followDirection();
}

// Does nothing unless the applied family view differs from the one last followed, so show() can
// call it for each narrowing at little cost.
void FontRows::Parts::followFamilyView()
{
    if (narrowing.applied().familyView == familyView)
        return;
    // Set before the repaints, because the tag painter's stylesOf reads it to decide whether to
    // give a count.
    familyView = narrowing.applied().familyView;
    styleCounts.clear();
    table.repaintAllTags();
    typeset::TypeSettings settings = sample.settingsToDraw();
    // Set on a local copy, so the sample's own settings keep their value. typeSettingsChanged()
    // has to set the same flag, or it would undo this at the next change.
    settings.staticFacesFollow = familyView;
    rowPainter.setTypeSettings(settings);
    actions.setFamilyView(familyView);
    repaintSamples();
}

// Rows for families read from files while running, each at its sorted place:
// the rows below move down a pitch for each one, and a narrowed list stays
// narrowed.
void FontRows::addRows(const QList<int> &places)
{
    if (places.isEmpty())
        return;
    // The layout looks at the rows before the table grows, so it has the old rows' places to work
    // from when the new ones push them down.
    d->layout.capture();
    const std::vector<std::size_t> fresh = d->table.add(places, d->layout.pitchTwips());
    d->narrowing.rowsAdded();
    // The flag is true only with no condition applied. Otherwise narrow(), called next, decides
    // which of the new rows show.
    d->layout.rowsAdded(fresh, !d->narrowing.applied().any());
    if (d->narrowing.applied().any())
        d->narrowing.narrow();
    d->finder.recount();
    // Comes last, when the rows have their final places and number, so that the scroll range fits
    // them.
    d->scroller.adjustScrolls();
}

void FontRows::familiesChanged(const QStringList &changed, const QStringList &gone)
{
    d->layout.capture();
    // Both lists are forgotten before anything is repainted or narrowed, so that no tag, sample or
    // condition is worked out from the old faces.
    for (const QStringList *families : {&changed, &gone}) {
        for (const QString &family : *families)
            d->engine.forgetFamily(family);
    }
    for (const QString &family : changed)
        d->table.repaintTags(family);
    d->repaintSamples();
    bool retired = false;
    // retire() stands left of the || so that it runs for every family. The other way round, the
    // first success would skip the rest: with A and B gone, B would keep its row.
    for (const QString &family : gone)
        retired = d->table.retire(family) || retired;
    // What narrowing knew of the families is read again: it held their faces.
    d->narrowing.rowsAdded();
    d->styleCounts.clear();
    // A retired row has to leave the list, and under a condition a changed family may now match or
    // stop matching. With neither, the rows stay as they are.
    if (retired || d->narrowing.applied().any())
        d->narrowing.narrow();
    d->scroller.adjustScrolls();
}

void FontRows::sampleChanged()
{
    d->narrowing.sampleChanged();
}

void FontRows::styleChanged()
{
    d->narrowing.styleChanged();
}

// The layout is resized first, as the strips and the samples are placed by the new pitch.
void FontRows::sizeChanged()
{
    d->layout.resize();
    d->scroller.layOutStrips();
    const double points = d->sample.size();
    // 0 stands for the start-up size here, which keeps optical size from following the sample
    // until the user picks another size.
    d->rowPainter.setPointSize(points == model::SampleState::kStartupSize ? 0 : points);
    typeSettingsChanged();
    // typeSettingsChanged() returns early when the settings are equal, so the samples are
    // repainted here in any case.
    d->repaintSamples();
}

// Reports the size in three ways: as the text box's description, as news of the current row when
// the list has the focus, and as the brief flash over the rows.
void FontRows::showSize()
{
    const QString size = tr("Sample size %1 pt").arg(QLocale().toString(d->sample.size()));
    d->controls.txtPreviewtext->setAccessibleDescription(size);
    d->current.say(size);
    d->flashSize();
}

// The samples are drawn with the settings as they are, and with optical size following
// the sample's size once that is not the start-up one.
void FontRows::typeSettingsChanged()
{
    typeset::TypeSettings settings = d->sample.settingsToDraw();
    settings.staticFacesFollow = d->familyView;
    // Equal settings cost nothing more, neither a repaint nor a new narrowing. The family view
    // flag is set before the comparison, else the two would differ whenever that view is on.
    if (settings == d->rowPainter.typeSettings())
        return;
    d->rowPainter.setTypeSettings(settings);
    d->repaintSamples();
    d->narrowing.typeSettingsChanged();
}

void FontRows::Parts::repaintSamples()
{
    platform::PictureBox &panel = *controls.picHolder;
    // Lives until the function returns, so the label changes of the whole loop fall into one
    // batch.
    platform::LabelHost::Batch batch(panel);
    for (const platform::Label *label : panel.labelsIn(panel.exposedContent())) {
        if (table.isSample(*label))
            panel.labelChanged(*label, label->pixelRect(), label->isVisible());
    }
}

// For a moment, over the middle of the rows, where the user is looking.
void FontRows::Parts::flashSize()
{
    // Half again the interface font, as the desktop has it now.
    QFont large = window->font();
    // A font set in pixels reports a point size of -1, so its pixel size is scaled instead. 10 pt
    // becomes 15 pt, and 13 pixels become 39 / 2 = 19.
    if (large.pointSizeF() > 0)
        large.setPointSizeF(large.pointSizeF() * 1.5);
    else
        large.setPixelSize(large.pixelSize() * 3 / 2);
    sizeFlash->setFont(large);
    sizeFlash->setText(tr("%1 pt").arg(QLocale().toString(sample.size())));
    // Sized before it is placed, because the centring below uses its new rectangle.
    sizeFlash->adjustSize();
    // geometry() is in the coordinates of the holder's parent, while the flash is placed in the
    // window's; the centring counts on the two having the same origin.
    const QRect viewport = controls.picMainHolder->geometry();
    sizeFlash->move(viewport.center() - sizeFlash->rect().center());
    sizeFlash->raise();
    sizeFlash->show();
    // Starting a running timer begins its 900 ms again, so during quick steps of the size the
    // flash stays up until shortly after the last one.
    sizeFlashTimer.start();
}

void FontRows::showOnly()
{
    d->narrowing.showOnly();
    d->updateBar();
    // Comes last, when the bar is open and can take the focus.
    d->showOnlyBar->focusFirst();
}

void FontRows::showFontsWith(const QString &characters)
{
    d->narrowing.showFontsWith(characters);
    d->updateBar();
}

bool FontRows::isShortlisted(const QString &family) const
{
    return d->shortlist.contains(family);
}

void FontRows::setShortlisted(const QString &family, bool on)
{
    // Asking for the state it already has repaints nothing and says nothing.
    if (on == d->shortlist.contains(family))
        return;
    // The `changed` callback is there for changes by other programs, so a change made here
    // repaints the family's tags and tells the narrowing itself.
    d->shortlist.set(family, on);
    d->table.repaintTags(family);
    d->narrowing.shortlistChanged();
    const QString done = on ? tr("Added to the shortlist") : tr("Removed from the shortlist");
    // The words go where the focus is: to the current row if say() takes them, else to the text
    // box if it has the focus, else nowhere.
    if (!d->current.say(done) && d->controls.txtPreviewtext->hasFocus())
        d->controls.txtPreviewtext->setAccessibleDescription(done);
}

bool FontRows::listKey(const QKeyEvent &key)
{
    // Whole rows that fit the view, and at least one: 5000 twips at a pitch of 600 give 8. With a
    // pitch taller than the view the division gives 0, and Page Down would then not count as a
    // moving key.
    const int page = std::max(1, int(d->scroller.viewportTwips() / d->layout.pitchTwips()));
    if (d->current.moveByKey(key, page))
        return true;
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const bool plain = modifiers == Qt::NoModifier;
    if ((plain && key.key() == Qt::Key_Menu) ||
        (modifiers == Qt::ShiftModifier && key.key() == Qt::Key_F10)) {
        d->actions.popUpCurrentRowMenu();
        return true;
    }
    // Escape leaves the list for the text box; the find field and the bar handle their own.
    if (plain && key.key() == Qt::Key_Escape) {
        d->focusText();
        return true;
    }
    // False tells the caller that the key was not used here.
    return false;
}

// The view as last followed, so it can lag behind a tick in the bar until the narrowing has been
// shown.
bool FontRows::familyView() const
{
    return d->familyView;
}

// This and the accessors below hand out parts that can be changed even from a const FontRows, as
// const does not reach through the pointer `d`. The references last only as long as this object.
Scroller &FontRows::scroller() const
{
    return d->scroller;
}

RowFinder &FontRows::finder() const
{
    return d->finder;
}

CurrentRow &FontRows::current() const
{
    return d->current;
}

RowActions &FontRows::actions() const
{
    return d->actions;
}

} // namespace rows

namespace rows {

void FontRows::Parts::wireCollections()
{
    tagPainter.inCollection = [this](const QString &family) { return collections.inAny(family); };
    // The shortlist is not among the collections, so its reserved key is sorted out here and its
    // families come from the shortlist itself.
    narrowing.collectionFamilies = [this](const QString &collection) {
        return collection == Collections::shortlistKey() ? shortlist.families()
                                                         : collections.families(collection);
    };
    collections.changed = [this] { collectionsChanged(); };
    actions.addCollectionsMenu = [this](QMenu *menu, const QString &family) {
        addCollectionsMenu(menu, family);
    };
    const auto listed = [this] {
        std::vector<std::pair<QString, bool>> names;
        for (const Collections::Entry &entry : collections.entries())
            names.emplace_back(entry.name, entry.smart());
        return names;
    };
    // Fills the bar once by hand; later changes come through collectionsChanged().
    showOnlyBar->setCollections(listed());
    QObject::connect(showOnlyBar, &ShowOnlyBar::smartCollectionChosen, showOnlyBar,
                     [this](const QString &name) {
                         // A name no longer found leaves the bar's conditions as they are.
                         if (const Collections::Entry *entry = collections.find(name))
                             showOnlyBar->applyConditions(entry->conditions);
                     });
    QObject::connect(showOnlyBar, &ShowOnlyBar::saveAsCollection, showOnlyBar,
                     [this] { saveAsCollection(); });
    QObject::connect(showOnlyBar, &ShowOnlyBar::renameCollection, showOnlyBar,
                     [this](const QString &name) {
                         // An empty answer means cancelled or blank, and the old name means no
                         // change; neither brings up the warning, which is kept for a name that
                         // rename() refuses.
                         const QString to = askName(tr("Rename Collection"), name);
                         if (!to.isEmpty() && to != name && !collections.rename(name, to))
                             QMessageBox::warning(window, tr("Rename Collection"),
                                                  tr("A collection cannot be named so."));
                         // Runs after a cancel or a refusal too, so the bar is given the names as
                         // they really are.
                         collectionsChanged();
                     });
    QObject::connect(
        showOnlyBar, &ShowOnlyBar::deleteCollection, showOnlyBar, [this](const QString &name) {
            if (QMessageBox::question(window, tr("Delete Collection"),
                                      tr("Delete the collection \u201c%1\u201d?").arg(name)) !=
                QMessageBox::Yes)
                return;
            collections.remove(name);
            collectionsChanged();
        });
    QObject::connect(showOnlyBar, &ShowOnlyBar::exportCollection, showOnlyBar,
                     [this](const QString &name) { exportCollection(name); });
    QObject::connect(showOnlyBar, &ShowOnlyBar::importCollection, showOnlyBar,
                     [this] { importCollection(); });
    listedCollections = listed;
}

// The full refresh, for when the names themselves may have changed: a renamed, deleted or imported
// collection can affect the bar's list, any tag and the narrowing alike.
void FontRows::Parts::collectionsChanged()
{
    showOnlyBar->setCollections(listedCollections());
    table.repaintAllTags();
    narrowing.collectionsChanged();
}

void FontRows::Parts::addCollectionsMenu(QMenu *menu, const QString &family)
{
    QMenu *add = menu->addMenu(tr("Add to &Collection"));
    add->setObjectName(QStringLiteral("addToCollectionMenu"));
    for (const Collections::Entry &entry : collections.entries()) {
        // A smart collection holds conditions and no list of families, so there is nothing to add
        // this one to.
        if (entry.smart())
            continue;
        QAction *action = add->addAction(entry.name);
        action->setCheckable(true);
        // Set before the signal is connected, so showing the present state does not write it back
        // to the collection.
        action->setChecked(collections.contains(entry.name, family));
        // Copied, because `entry` refers into the collections' own vector, which may have changed
        // by the time the action is toggled.
        const QString name = entry.name;
        QObject::connect(action, &QAction::toggled, add, [this, name, family](bool on) {
            // One family in one collection changed and no name did, so only its tags are repainted
            // and the bar's list is left alone.
            collections.set(name, family, on);
            table.repaintTags(family);
            narrowing.collectionsChanged();
        });
    }
    add->addSeparator();
    QAction *make = add->addAction(tr("&New Collection…"));
    make->setObjectName(QStringLiteral("newCollection"));
    QObject::connect(make, &QAction::triggered, add, [this, family] {
        const QString name = askName(tr("New Collection"), QString());
        if (name.isEmpty())
            return;
        // create() refuses a blank, overlong or taken name and changes nothing, so the family is
        // added only after it succeeds.
        if (!collections.create(name)) {
            QMessageBox::warning(window, tr("New Collection"),
                                 tr("A collection cannot be named so."));
            return;
        }
        collections.set(name, family, true);
        collectionsChanged();
    });
}

QString FontRows::Parts::askName(const QString &title, const QString &name)
{
    QInputDialog dialog(window);
    dialog.setObjectName(QStringLiteral("collectionName"));
    dialog.setWindowTitle(title);
    dialog.setLabelText(tr("Name:"));
    dialog.setTextValue(name);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    // Trimmed, so a name of spaces alone comes back empty and callers treat it like a cancel.
    return dialog.textValue().trimmed();
}

void FontRows::Parts::saveAsCollection()
{
    // Taken before the name is asked for, so what is saved is what was ticked when the user chose
    // to save.
    Conditions conditions = showOnlyBar->conditions();
    // Without a condition the smart collection would narrow nothing, so the user is told so before
    // being asked for a name.
    if (!conditions.any()) {
        QMessageBox::information(window, tr("Save as Collection"),
                                 tr("Tick a condition first: a smart collection keeps the "
                                    "conditions of the bar."));
        return;
    }
    const QString name = askName(tr("Save as Collection"), QString());
    if (!name.isEmpty() && !collections.createSmart(name, conditions))
        QMessageBox::warning(window, tr("Save as Collection"),
                             tr("A collection cannot be named so."));
    collectionsChanged();
}

void FontRows::Parts::exportCollection(const QString &name)
{
    // The shortlist's key holds a control character and cannot serve as a name, so a readable one
    // is used for the file and inside it.
    const bool isShortlist = name == Collections::shortlistKey();
    const QString shown = isShortlist ? tr("Shortlist") : name;
    // The collection's name is only proposed: one named Serif offers Serif.json, and the user may
    // change it. An empty path means the dialog was cancelled.
    const QString path =
        QFileDialog::getSaveFileName(window, tr("Export Collection"),
                                     shown + QLatin1String(".json"), tr("Collections (*.json)"));
    if (path.isEmpty())
        return;
    QString error;
    // collections.exportTo() looks a collection up by name and would not find the shortlist, so
    // its families are passed to the static function instead.
    const bool done = isShortlist
                          ? Collections::exportFamilies(shown, shortlist.families(), path, &error)
                          : collections.exportTo(name, path, &error);
    if (!done)
        QMessageBox::warning(window, tr("Export Collection"),
                             tr("%1 could not be written: %2").arg(path, error));
}

void FontRows::Parts::importCollection()
{
    const QString path = QFileDialog::getOpenFileName(window, tr("Import Collection"), QString(),
                                                      tr("Collections (*.json);;All files (*)"));
    if (path.isEmpty())
        return;
    QString error;
    // Only whether a name came back matters here; the name itself, which may have a number added,
    // reaches the bar through the refresh below.
    if (!collections.importFrom(path, &error))
        QMessageBox::warning(window, tr("Import Collection"),
                             tr("%1 could not be imported: %2").arg(path, error));
    collectionsChanged();
}

} // namespace rows
