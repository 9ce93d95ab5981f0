#include "rows/font_rows.h"

#include "platform/label.h"
#include "platform/picture_box.h"
#include "platform/text_box.h"
#include "platform/v_scroll_bar.h"
#include "rows/find_field.h"
#include "rows/scroller.h"

#include <algorithm>

namespace rows {

void FontRows::showFind()
{
    findField_->popUp();
    scroller_->layOutStrips();
}

// Each change of the text looks through the names shown once and starts again
// from the first row; the next and previous matches are taken from what it
// found. Keeping only the names that match is a narrowing like any other.
void FontRows::findFont()
{
    const QString text = findField_->text();
    matches_.clear();
    markFound(nullptr);
    if (conditions() != applied_)
        narrow();
    if (findField_->narrows()) {
        findField_->showResult(int(shownRows_.size()), int(shownRows_.size()));
        return;
    }
    int place = 0;
    lblFontLabel->forEachRow([&](const platform::Label &tag) {
        if (!text.isEmpty() && tag.isVisible() && tag.caption().contains(text, Qt::CaseInsensitive))
            matches_.push_back({place, &tag});
        ++place;
    });
    foundRow_ = -1;
    findAgain(1);
}

// The row a search went to has its tag framed while the field is open.
void FontRows::markFound(const platform::Label *tag)
{
    if (markedTag_)
        markedTag_->setFramed(false);
    markedTag_ = const_cast<platform::Label *>(tag);
    if (markedTag_)
        markedTag_->setFramed(true);
}

// Goes to the next match after the last one found, or before it, and wraps round.
void FontRows::findAgain(int direction)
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
    scroller_->scrollRowToTop(at->tag->topTwips());
    markFound(findField_->isHidden() ? nullptr : at->tag);
}

void FontRows::closeFind()
{
    markFound(nullptr);
    scroller_->layOutStrips();
    txtPreviewtext->setFocus(Qt::OtherFocusReason);
}

} // namespace rows
