/*
 * Keeps the listed families sorted by a collation key computed once per name, so that sorting and
 * merging compare ready-made keys rather than strings. setInstalled() replaces the whole list and
 * restarts the ids; add() merges new families in, continues the ids and emits the places taken. An
 * id stays with its family while its place shifts, and placeOf() searches for the current place.
 */
#include "model/font_list.h"

#include <QLocale>
#include <algorithm>

namespace model {

namespace {

QLocale collationLocale()
{
    // The C locale collates by code point and would not ignore case; names
    // are put in everyday alphabetical order instead.
    const QLocale system;
    return system.language() == QLocale::C ? QLocale(QLocale::English) : system;
}

bool less(const QCollatorSortKey &a, const QCollatorSortKey &b)
{
    return a.compare(b) < 0;
}

} // namespace

FontList::FontList(QObject *parent) : QObject(parent), collator_(collationLocale())
{
    // Must come before the first sortKey() call, as keys made under different settings do not
    // compare properly.
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
}

FontList::Entry FontList::entry(RowId id, const QString &name, const QString &file) const
{
    return {{id, name, file}, collator_.sortKey(name)};
}

void FontList::setInstalled(const QStringList &names)
{
    families_.clear();
    families_.reserve(std::size_t(names.size()));
    for (const QString &name : names)
        families_.push_back(entry(0, name, {}));
    std::stable_sort(families_.begin(), families_.end(),
                     [](const Entry &a, const Entry &b) { return less(a.key, b.key); });
    // Ids restart at 0 here, so an id equals its family's place until add() shifts it.
    nextId_ = 0;
    for (Entry &family : families_)
        family.family.id = nextId_++;
}

void FontList::add(const QList<Family> &families)
{
    if (families.isEmpty())
        return;
    std::vector<Entry> fresh;
    for (const Family &family : families)
        fresh.push_back(entry(0, family.name, family.file));
    std::stable_sort(fresh.begin(), fresh.end(),
                     [](const Entry &a, const Entry &b) { return less(a.key, b.key); });
    // Ids in sorted order, as the rows for them are made; each goes after the
    // names equal to it already listed.
    std::vector<Entry> merged;
    merged.reserve(families_.size() + fresh.size());
    QList<int> places;
    auto old = families_.begin();
    for (Entry &family : fresh) {
        family.family.id = nextId_++;
        // With A and C listed, adding D and B sorts them to B, D and gives places 1 and 3. An old
        // name equal to the new one is moved first, so it stays ahead.
        while (old != families_.end() && !less(family.key, old->key))
            merged.push_back(std::move(*old++));
        places.push_back(int(merged.size()));
        merged.push_back(std::move(family));
    }
    std::move(old, families_.end(), std::back_inserter(merged));
    families_ = std::move(merged);
    emit added(places);
}

int FontList::placeOf(RowId id) const
{
    // A linear search, because a merge can leave the ids out of ascending order.
    const auto at = std::find_if(families_.begin(), families_.end(),
                                 [id](const Entry &entry) { return entry.family.id == id; });
    return at == families_.end() ? -1 : int(at - families_.begin());
}

} // namespace model
