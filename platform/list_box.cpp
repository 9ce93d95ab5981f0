/*
 * Keeps names in the order they came or, once sorting is on, in collation order. Adding only
 * queues a name with its precomputed sort key; the next count or lookup moves the queue into the
 * main list and, when sorting, merges it into place, so reads through const methods can change the
 * mutable storage.
 */
#include "platform/list_box.h"

#include "platform/platform_error.h"

#include <algorithm>

namespace platform {

namespace {

QLocale collationLocale()
{
    // The C locale collates by code point and would not ignore case; names
    // are put in everyday alphabetical order instead.
    const QLocale system;
    return system.language() == QLocale::C ? QLocale(QLocale::English) : system;
}

} // namespace

ListBox::ListBox(LabelHost *container) : Control(container), collator_(collationLocale())
{
    setFocusPolicy(Qt::NoFocus);
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
}

void ListBox::addItem(const QString &item)
{
    pending_.push_back({item, collator_.sortKey(item)});
}

void ListBox::settle() const
{
    if (pending_.empty())
        return;
    const auto middle = items_.size();
    items_.insert(items_.end(), std::make_move_iterator(pending_.begin()),
                  std::make_move_iterator(pending_.end()));
    pending_.clear();
    if (!sorted_)
        return;
    const auto less = [](const Entry &a, const Entry &b) { return a.key.compare(b.key) < 0; };
    std::stable_sort(items_.begin() + qsizetype(middle), items_.end(), less);
    // The merge needs the older part sorted already, so sorting must be on before the first read
    // that finds names. It is stable: b, d joined by a, d gives a, b, d, d with the older d first.
    std::inplace_merge(items_.begin(), items_.begin() + qsizetype(middle), items_.end(), less);
}

int ListBox::listCount() const
{
    settle();
    return int(items_.size());
}

void ListBox::setListIndex(int index)
{
    if (index < -1 || index >= listCount())
        throw PlatformError("list index out of range");
    listIndex_ = index;
}

QString ListBox::list(int index) const
{
    settle();
    if (index < 0 || index >= int(items_.size()))
        return {};
    return items_[std::size_t(index)].text;
}

} // namespace platform
