#include "rows/row_finder.h"

#include "platform/label.h"
#include "rows/find_field.h"
#include "rows/narrowing.h"
#include "rows/row_layout.h"
#include "rows/row_table.h"
#include "rows/scroller.h"

#include <algorithm>

namespace rows {

RowFinder::RowFinder(RowTable &table, RowLayout &layout, Narrowing &narrowing, Scroller &scroller,
                     FindField *findField)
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
    const QString text = findField_->text();
    matches_.clear();
    markFound(nullptr);
    if (narrowing_.conditions() != narrowing_.applied())
        narrowing_.narrow();
    if (findField_->narrows()) {
        const int shown = int(layout_.shownRows().size());
        findField_->showResult(shown, shown);
        return;
    }
    const std::vector<RowTable::Row> &rows = table_.rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const platform::Label *tag = rows[i].tag;
        if (tag && !text.isEmpty() && tag->isVisible() &&
            tag->caption().contains(text, Qt::CaseInsensitive))
            matches_.push_back({int(i), tag});
    }
    foundRow_ = -1;
    findAgain(1);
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
        findField_->showResult(0, 0);
        return;
    }
    const auto before = [](const FoundRow &row, int place) { return row.place < place; };
    const auto after = [](int place, const FoundRow &row) { return place < row.place; };
    auto at = direction > 0 ? std::upper_bound(matches_.begin(), matches_.end(), foundRow_, after)
                            : std::lower_bound(matches_.begin(), matches_.end(), foundRow_, before);
    if (direction > 0)
        at = at == matches_.end() ? matches_.begin() : at;
    else
        at = at == matches_.begin() ? matches_.end() - 1 : at - 1;
    foundRow_ = at->place;
    findField_->showResult(int(at - matches_.begin()) + 1, int(matches_.size()));
    scroller_.scrollRowToTop(at->tag->topTwips());
    markFound(findField_->isHidden() ? nullptr : at->tag);
}

void RowFinder::close()
{
    markFound(nullptr);
    scroller_.layOutStrips();
}

void RowFinder::rowsAdded()
{
    matches_.clear();
    foundRow_ = -1;
}

} // namespace rows
