#include "rows/row_finder.h"

#include "platform/label.h"
#include "rows/find_field.h"
#include "rows/narrowing.h"
#include "rows/row_layout.h"
#include "rows/row_table.h"
#include "rows/scroller.h"

#include <algorithm>

namespace rows {

RowFinder::RowFinder(RowTable &table, const RowLayout &layout, Narrowing &narrowing,
                     Scroller &scroller, FindField *findField)
    : table_(table), layout_(layout), narrowing_(narrowing), scroller_(scroller),
      findField_(findField)
{
}

void RowFinder::show()
{
    findField_->popUp();
    scroller_.layOutStrips();
}

// Each change of the text looks through the names shown once and starts again
// from the first row; the next and previous matches are taken from what it
// found. Keeping only the names that match is a narrowing like any other.
void RowFinder::find()
{
    markFound(nullptr);
    foundId_ = -1;
    if (narrowing_.conditions() != narrowing_.applied())
        narrowing_.narrow();
    collectMatches(findField_->text());
    if (findField_->narrows()) {
        showCount();
        if (wentTo)
            wentTo(-1);
        return;
    }
    findAgain(1);
}

void RowFinder::collectMatches(const QString &text)
{
    matches_.clear();
    hiddenMatches_ = 0;
    if (text.isEmpty())
        return;
    const std::vector<RowTable::Row> &rows = table_.rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const platform::Label *tag = rows[i].tag;
        if (!tag || !matches(tag->caption(), text))
            continue;
        if (layout_.isShown(i))
            matches_.push_back({int(i), tag});
        else if (rows[i].visible)
            ++hiddenMatches_;
    }
}

// A row is found by its own name and by the one its tag shows, which may be
// in the user's language.
bool RowFinder::matches(const QString &row, const QString &text) const
{
    if (row.contains(text, Qt::CaseInsensitive))
        return true;
    return shownName && shownName(row).contains(text, Qt::CaseInsensitive);
}

// "3 of 40" while the row found shows; a narrowed list shows its count above the rows.
void RowFinder::showCount()
{
    const int matches = int(matches_.size());
    if (findField_->narrows()) {
        findField_->showResult(matches, matches, hiddenMatches_);
        return;
    }
    const int place = table_.find(foundId_);
    const auto found = std::find_if(matches_.begin(), matches_.end(),
                                    [place](const FoundRow &row) { return row.place == place; });
    findField_->showResult(found == matches_.end() ? 0 : int(found - matches_.begin()) + 1, matches,
                           hiddenMatches_);
}

// The row a search went to has its tag framed while the field is open.
void RowFinder::markFound(const platform::Label *tag)
{
    if (markedTag_)
        markedTag_->setFramed(false);
    markedTag_ = const_cast<platform::Label *>(tag);
    if (markedTag_)
        markedTag_->setFramed(true);
}

// Goes to the next match after the last one found, or before it, and wraps round.
void RowFinder::findAgain(int direction)
{
    if (matches_.empty()) {
        foundId_ = -1;
        markFound(nullptr);
        showCount();
        if (wentTo)
            wentTo(-1);
        return;
    }
    const int from = table_.find(foundId_);
    const auto before = [](const FoundRow &row, int place) { return row.place < place; };
    const auto after = [](int place, const FoundRow &row) { return place < row.place; };
    auto at = direction > 0 ? std::upper_bound(matches_.begin(), matches_.end(), from, after)
                            : std::lower_bound(matches_.begin(), matches_.end(), from, before);
    if (direction > 0)
        at = at == matches_.end() ? matches_.begin() : at;
    else
        at = at == matches_.begin() ? matches_.end() - 1 : at - 1;
    foundId_ = table_.rows()[std::size_t(at->place)].id;
    showCount();
    scroller_.scrollRowToTop(layout_.topOf(std::size_t(at->place)));
    markFound(findField_->isHidden() ? nullptr : at->tag);
    if (wentTo)
        wentTo(at->place);
}

void RowFinder::close()
{
    markFound(nullptr);
    scroller_.layOutStrips();
}

void RowFinder::recount()
{
    if (matches_.empty() && hiddenMatches_ == 0 && findField_->text().isEmpty())
        return;
    collectMatches(findField_->text());
    const int place = table_.find(foundId_);
    const auto found = std::find_if(matches_.begin(), matches_.end(),
                                    [place](const FoundRow &row) { return row.place == place; });
    markFound(found == matches_.end() || findField_->isHidden() ? nullptr : found->tag);
    showCount();
}

} // namespace rows
