/*
 * Answers the pointer and the menu key over the rows: it turns a position into a font name, shows
 * a tooltip for it, or opens the row's menu. Positions arrive in the picture box's coordinates and
 * are moved into the content's, where the labels have their rectangles, before any label is looked
 * up. The menu is built anew each time from actions held in `commands_`, whose text and enabled
 * state are set for the row just before it opens. Those actions work on the current row, so the
 * row under the pointer has to become current first. The same text builder that fills a copy also
 * decides whether its menu entry is greyed.
 */
#include "rows/row_actions.h"

#include "model/sample_state.h"
#include "platform/label.h"
#include "platform/picture_box.h"
#include "rows/current_row.h"
#include "rows/row_layout.h"
#include "rows/row_sample_painter.h"
#include "rows/row_table.h"
#include "rows/shortlist.h"
#include "typeset/face_names.h"
#include "typeset/font_families.h"
#include "typeset/sample_painter.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFile>
#include <QHelpEvent>
#include <QLocale>
#include <QMenu>
#include <QTextDocument>
#include <QToolTip>

namespace rows {

namespace {

// A tooltip takes text that looks like markup for markup, and would load the
// images a name points to; such a name is shown escaped, as itself.
QString plainToolTip(const QString &name)
{
    if (!Qt::mightBeRichText(name))
        return name;
    // Markup folds line breaks and runs of spaces; `pre` keeps them, so the file and the notes
    // stay on lines of their own.
    return QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(name.toHtmlEscaped());
}

} // namespace

RowActions::RowActions(RowTable &table, RowLayout &layout, CurrentRow &current,
                       const Shortlist &shortlist, const model::SampleState &sample,
                       typeset::SamplePainter &engine, platform::PictureBox *picHolder,
                       QWidget *window)
    : table_(table), layout_(layout), current_(current), shortlist_(shortlist), sample_(sample),
      engine_(engine), picHolder_(picHolder), window_(window)
{
}

// Finds a name from either label of a row: a tag gives its own caption, and a sample leads to the
// tag beside it. Empty when the point is on no label or no tag lines up.
QString RowActions::fontNameAt(const QPoint &point) const
{
    const QPoint content = point - picHolder_->contentOrigin();
    const auto under = picHolder_->labelsIn(QRect(content, QSize(1, 1)));
    if (under.empty())
        return {};
    const platform::Label *label = under.back();
    if (table_.isTag(*label))
        return label->caption();
    // A sample's tag starts its row, at the edge the panel reads from.
    for (const platform::Label *tag : picHolder_->labelsIn(
             QRect(QPoint(0, label->pixelRect().top()), QSize(QWIDGETSIZE_MAX, 1)))) {
        // The strip is one pixel high but may also cross a label that began further up, so the
        // tops must be equal: a row's tag and sample have to be placed at the same height.
        if (table_.isTag(*tag) && tag->pixelRect().top() == label->pixelRect().top())
            return tag->caption();
    }
    return {};
}

// A tag shows a shortened name, and a sample none at all.
void RowActions::showRowToolTip(const QHelpEvent &event)
{
    // Over the mark for missing features, that message takes the place of the whole tooltip.
    if (const QString lacking = lackingAt(event.pos()); !lacking.isEmpty()) {
        QToolTip::showText(event.globalPos(), plainToolTip(lacking), picHolder_);
        return;
    }
    const QString name = fontNameAt(event.pos());
    // A family read from a file is shown with the file, on a line of its own.
    const QString file = engine_.families().fileOf(name);
    const QString shown = engine_.families().shownName(name);
    QString tip = file.isEmpty() ? shown : shown + QLatin1Char('\n') + file;
    if (const QString own = ownSampleNoteAt(event.pos()); !own.isEmpty())
        tip += QLatin1Char('\n') + own;
    if (const QString note = noteAt(event.pos()); !note.isEmpty())
        tip += QLatin1Char('\n') + note;
    // The notes alone open nothing: without a name any tooltip still showing is hidden.
    if (name.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(event.globalPos(), plainToolTip(tip), picHolder_);
}

QString RowActions::notInstalledNote(const platform::Label &label) const
{
    // A label with its own font is known by that font; another, such as a tag, by its caption.
    const QString family = label.hasOwnFont() ? label.fontName() : label.caption();
    const QString file = engine_.families().fileOf(family);
    if (file.isEmpty())
        return {};
    return tr("Not installed: %1").arg(file);
}

QString RowActions::ownSampleNote(const platform::Label &label) const
{
    // The engine comes last, so it is asked only about a sample that has its own font, in the
    // style now chosen.
    if (!ownSamples_ || !table_.isSample(label) || !label.hasOwnFont() ||
        !engine_.ownSample(label.fontName(), {sample_.bold(), sample_.italic(), false},
                           label.caption()))
        return {};
    return tr("This font cannot draw the sample text: it shows its own script, in grey.");
}

QString RowActions::ownSampleNoteAt(const QPoint &point) const
{
    const QPoint content = point - picHolder_->contentOrigin();
    for (const platform::Label *label : picHolder_->labelsIn(QRect(content, QSize(1, 1)))) {
        if (const QString note = ownSampleNote(*label); !note.isEmpty())
            return note;
    }
    return {};
}

QString RowActions::lackingAt(const QPoint &point) const
{
    const typeset::TypeSettings settings = sample_.settingsToDraw();
    if (!settings.asksAnything())
        return {};
    const QPoint content = point - picHolder_->contentOrigin();
    for (const platform::Label *label : picHolder_->labelsIn(QRect(content, QSize(1, 1)))) {
        // The mark answers three pixels beyond each edge, so one 10 pixels wide is hit across 16,
        // but only where the sample's label is itself under the point.
        if (!table_.isSample(*label) || !RowSamplePainter::markRect(label->pixelRect())
                                             .adjusted(-3, -3, 3, 3)
                                             .contains(content))
            continue;
        const std::optional<typeset::FaceAbilities> abilities =
            engine_.abilities(label->fontName(), {sample_.bold(), sample_.italic(), false});
        // Abilities not known yet claim nothing is lacking, and the ordinary tooltip shows
        // instead.
        if (!abilities)
            return {};
        QStringList names;
        for (const typeset::Tag tag : typeset::lacking(
                 settings, *abilities, typeset::SamplePainter::scriptsDrawn(label->caption())))
            names << typeset::describe(tag);
        if (names.isEmpty())
            return {};
        return tr("This face has no %1").arg(QLocale().createSeparatedList(names));
    }
    return {};
}

QString RowActions::noteAt(const QPoint &point) const
{
    if (!noteOf)
        return {};
    const QPoint content = point - picHolder_->contentOrigin();
    // The strip runs across the whole width, so pointing at the tag finds the note of the sample
    // in its row too.
    for (const platform::Label *label :
         picHolder_->labelsIn(QRect(0, content.y(), picHolder_->width(), 1))) {
        if (table_.isSample(*label) && label->hasOwnFont())
            return noteOf(label->fontName());
    }
    return {};
}

void RowActions::showRowMenu(const QContextMenuEvent &event)
{
    if (event.reason() == QContextMenuEvent::Keyboard) {
        // The key may already have opened it.
        for (const QMenu *open : window_->findChildren<QMenu *>(QStringLiteral("rowMenu"))) {
            // A closed menu is deleted a little later and can still be found by its name, so being
            // visible is what counts.
            if (open->isVisible())
                return;
        }
        popUpCurrentRowMenu();
        return;
    }
    const QString name = fontNameAt(event.pos());
    if (name.isEmpty())
        return;
    // Made current before the menu opens, as its commands act on the current row; a click beside
    // the rows has already returned and leaves that row alone.
    current_.click(event.pos());
    popUpRowMenu(name, event.globalPos());
}

void RowActions::popUpCurrentRowMenu()
{
    const QString name = current_.font();
    const int row = current_.row();
    if (name.isEmpty() || row < 0)
        return;
    // Scrolled first, because the menu's place is worked out from where the content then stands.
    // With a label's bottom left at (10, 519) and the origin at (0, -400), the menu opens at (18,
    // 119) in the picture box.
    layout_.scrollIntoView(std::size_t(row));
    const platform::Label &label = table_.rows()[std::size_t(row)].any();
    const QPoint below = label.pixelRect().bottomLeft() + picHolder_->contentOrigin();
    popUpRowMenu(name, picHolder_->mapToGlobal(below + QPoint(8, 0)));
}

// The commands act on the current row, which is the row of `name`.
void RowActions::popUpRowMenu(const QString &name, const QPoint &globalPos)
{
    if (!commands_.copyName)
        return;
    auto *menu = new QMenu(window_);
    menu->setObjectName(QStringLiteral("rowMenu"));
    // The menu and its submenu go when it closes; the shared actions are not owned by it and stay
    // for the next one.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(commands_.copyName);
    QMenu *copyAs = menu->addMenu(tr("Copy &As"));
    copyAs->setObjectName(QStringLiteral("copyAsMenu"));
    const std::pair<QAction *, CopyForm> forms[] = {
        {commands_.copyCss, CopyForm::Css},
        {commands_.copyPattern, CopyForm::FontconfigPattern},
        {commands_.copyPath, CopyForm::FilePath}};
    for (const auto &[copy, form] : forms) {
        // An empty text greys the entry, as for a path when no face is found.
        copy->setEnabled(!copyText(name, form).isEmpty());
        copyAs->addAction(copy);
    }
    menu->addSeparator();
    menu->addAction(commands_.details);
    menu->addAction(commands_.characters);
    commands_.shortlist->setText(shortlist_.contains(name) ? tr("&Remove from Shortlist")
                                                           : tr("Add to &Shortlist"));
    menu->addAction(commands_.shortlist);
    if (addCollectionsMenu)
        addCollectionsMenu(menu, name);
    // `prepare` runs before the visibility of `installAll` is read, so what it changes there
    // counts for this menu.
    if (commands_.install && commands_.remove) {
        if (commands_.prepare)
            commands_.prepare(name);
        // A greyed Remove says why in its tooltip.
        menu->setToolTipsVisible(true);
        menu->addSeparator();
        menu->addAction(commands_.install);
        if (commands_.installAll && commands_.installAll->isVisible())
            menu->addAction(commands_.installAll);
        menu->addAction(commands_.remove);
    }
    menu->addSeparator();
    menu->addAction(commands_.showOnly);
    menu->addAction(commands_.typeSettings);
    // Returns at once while the menu stays open, which is why the menu is on the heap.
    menu->popup(globalPos);
}

// A file's row of an installed family is named for that family, and the face
// named is the one the row draws.
QString RowActions::copyText(const QString &row, CopyForm form) const
{
    const QString family = engine_.families().familyName(row);
    // CSS needs the family alone, so it is ready even when no face can be chosen.
    if (form == CopyForm::Css)
        return typeset::cssFontFamily(family);
    typeset::FontFamilies::Nearest nearest;
    // In the family view the weight and width axes steer the choice: `wght` at 650 asks for the
    // face nearest 650. An axis not set leaves the default of `nearest`.
    if (familyView_) {
        for (const typeset::TypeSettings::Axis &axis : sample_.settingsToDraw().axes) {
            if (axis.tag == typeset::makeTag("wght"))
                nearest.weight = axis.value;
            else if (axis.tag == typeset::makeTag("wdth"))
                nearest.width = axis.value;
        }
    }
    const std::optional<typeset::FaceChoice> face =
        engine_.sharedFamilies()->chooseNearest(row, sample_.bold(), sample_.italic(), 16, nearest);
    if (!face)
        return {};
    // The face holds its path as encoded bytes, which are decoded as file names are on this
    // system.
    if (form == CopyForm::FilePath)
        return QFile::decodeName(face->file);
    return typeset::fontconfigPattern(family, *face);
}

} // namespace rows
