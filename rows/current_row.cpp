/*
 * Turns clicks, keys, finds and focus changes into one current row. A change goes through set(),
 * which stores the row's id, gives the list the labels to focus and announces it. A find leaves
 * only an offer, which takeOffered() makes current at the next key, command or focus. Ids are
 * turned back into row numbers through the table at each use, and entry points such as move() and
 * row() capture the layout before they ask which rows show.
 */
#include "rows/current_row.h"

#include "platform/picture_box.h"
#include "rows/row_layout.h"
#include "rows/row_table.h"

#include <QAccessible>
#include <QKeyEvent>
#include <algorithm>
#include <cmath>

namespace rows {

CurrentRow::CurrentRow(RowTable &table, RowLayout &layout, platform::PictureBox *picHolder)
    : table_(table), layout_(layout), picHolder_(picHolder)
{
}

void CurrentRow::click(const QPoint &point)
{
    const int row = layout_.rowAt(point);
    if (row >= 0) {
        // A click overrides a pending find; left in place, the offer would pull the current row
        // away at the next key.
        offered_ = -1;
        set(row);
    }
}

int CurrentRow::shownRowFrom(int from, int steps) const
{
    // Narrowed, the rows shown are listed in order, however few among how many.
    const std::vector<int> &shownRows = layout_.shownRows();
    if (!layout_.asBuilt() && !shownRows.empty()) {
        const auto at = std::lower_bound(shownRows.begin(), shownRows.end(), from);
        const auto place = at - shownRows.begin();
        // From a hidden row, the first step lands on the row shown next to it.
        const bool onShown = at != shownRows.end() && *at == from;
        // With rows 2, 5 and 9 shown and a start at hidden row 6, place is 2. One step down gives
        // 2 + 1 - 1 = 2, row 9; one step up gives 1, row 5.
        const auto to = steps < 0 ? place + steps : place + steps - (onShown ? 0 : 1);
        const auto last = std::ptrdiff_t(shownRows.size()) - 1;
        // Nothing shown lies that way, so the start comes back unchanged; keepShown() relies on
        // that to try the other direction.
        if ((steps < 0 && place == 0) || (steps > 0 && !onShown && place > last))
            return from;
        return shownRows[std::size_t(std::clamp<std::ptrdiff_t>(to, 0, last))];
    }
    const int last = int(table_.rows().size()) - 1;
    const int direction = steps < 0 ? -1 : 1;
    int found = from;
    // Hidden rows are passed without using up a step. Running off an end leaves `found` on the
    // last shown row met, or on the start.
    for (int i = from + direction, left = std::abs(steps); left > 0 && i >= 0 && i <= last;
         i += direction) {
        if (layout_.isShown(std::size_t(i))) {
            found = i;
            --left;
        }
    }
    return found;
}

void CurrentRow::move(int rows)
{
    layout_.capture();
    // The key that takes the list to a row found lands on it, not past it.
    if (takeOffered()) {
        if (!picHolder_->hasFocus())
            picHolder_->setFocus(Qt::OtherFocusReason);
        return;
    }
    const int current = table_.find(id_);
    const bool wasCurrent = current >= 0 && layout_.isShown(std::size_t(current));
    const int from = wasCurrent ? current : layout_.topRow();
    if (from < 0)
        return;
    set(wasCurrent ? shownRowFrom(from, rows) : from);
    if (!picHolder_->hasFocus())
        picHolder_->setFocus(Qt::OtherFocusReason);
}

bool CurrentRow::moveByKey(const QKeyEvent &key, int page)
{
    // The keypad flag is dropped so that keypad arrows count as plain keys.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const bool plain = modifiers == Qt::NoModifier;
    const bool control = modifiers == Qt::ControlModifier;
    // One step more than there are rows, so Home and End reach the end from anywhere: 40 rows give
    // 41 steps, and shownRowFrom() stops at the last shown one.
    const int all = int(table_.rows().size()) + 1;
    int steps = 0;
    if (plain && key.key() == Qt::Key_Up)
        steps = -1;
    else if (plain && key.key() == Qt::Key_Down)
        steps = 1;
    else if (plain && key.key() == Qt::Key_PageUp)
        steps = -page;
    else if (plain && key.key() == Qt::Key_PageDown)
        steps = page;
    else if ((plain || control) && key.key() == Qt::Key_Home)
        steps = -all;
    else if ((plain || control) && key.key() == Qt::Key_End)
        steps = all;
    if (steps == 0)
        return false;
    move(steps);
    return true;
}

int CurrentRow::row()
{
    layout_.capture();
    takeOffered();
    const int current = table_.find(id_);
    if (current < 0 || !layout_.isShown(std::size_t(current)))
        set(layout_.topRow(), false);
    return table_.find(id_);
}

QString CurrentRow::font()
{
    const int current = row();
    return current < 0 ? QString() : table_.family(std::size_t(current));
}

void CurrentRow::set(int row, bool scroll)
{
    if (row < 0) {
        id_ = -1;
        picHolder_->setFocusLabels(nullptr);
        return;
    }
    const RowTable::Row &built = table_.rows()[std::size_t(row)];
    id_ = built.id;
    picHolder_->setFocusLabels(built.sample ? built.sample : built.tag, built.tag);
    if (scroll)
        layout_.scrollIntoView(std::size_t(row));
    announce();
}

void CurrentRow::keepShown()
{
    const int current = table_.find(id_);
    // A row no longer in the table is left alone too, as it has no place to search from.
    if (current < 0 || layout_.isShown(std::size_t(current)))
        return;
    // The row above is preferred. With 2 and 9 shown, hidden row 5 gives way to 2, and hidden row
    // 1, with none above it, also to 2.
    int nearest = shownRowFrom(current, -1);
    if (nearest == current)
        nearest = shownRowFrom(current, 1);
    set(nearest == current ? -1 : nearest, false);
}

void CurrentRow::goTo(model::RowId id)
{
    layout_.capture();
    const int row = table_.find(id);
    if (row < 0 || !layout_.isShown(std::size_t(row)))
        return;
    layout_.scrollToRow(row);
    offer(row);
}

void CurrentRow::listFocused()
{
    layout_.capture();
    if (takeOffered())
        return;
    const int current = table_.find(id_);
    if (current < 0 || !layout_.isShown(std::size_t(current)))
        set(layout_.topRow(), false);
    else
        announce();
}

bool CurrentRow::say(const QString &words)
{
    if (!picHolder_->hasFocus() || !picHolder_->focusLabel())
        return false;
    picHolder_->setFocusNews(words);
    if (!QAccessible::isActive())
        return true;
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(picHolder_);
    if (QAccessibleInterface *row = list ? list->focusChild() : nullptr) {
        QAccessibleEvent event(row, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
    return true;
}

void CurrentRow::offer(int row)
{
    // Kept as an id, since rows added before the offer is taken would shift its number.
    offered_ = row < 0 ? -1 : table_.rows()[std::size_t(row)].id;
    if (picHolder_->hasFocus()) {
        layout_.capture();
        takeOffered();
    }
}

bool CurrentRow::takeOffered()
{
    if (offered_ < 0)
        return false;
    const int row = table_.find(offered_);
    // Cleared before the checks, so an offer whose row is hidden or gone is dropped and cannot
    // come back later.
    offered_ = -1;
    if (row < 0 || !layout_.isShown(std::size_t(row)))
        return false;
    set(row);
    return true;
}

void CurrentRow::announce()
{
    // Without the focus check, a change made while the user types elsewhere would tell a screen
    // reader that the focus had moved to the list.
    if (!QAccessible::isActive() || !picHolder_->hasFocus())
        return;
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(picHolder_);
    if (QAccessibleInterface *row = list ? list->focusChild() : nullptr) {
        QAccessibleEvent event(row, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace rows
