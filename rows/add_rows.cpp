#include "rows/font_rows.h"

#include "model/font_list.h"
#include "model/sample_state.h"
#include "platform/list_box.h"
#include "platform/picture_box.h"
#include "platform/text_box.h"
#include "platform/v_scroll_bar.h"
#include "rows/row_filter.h"
#include "typeset/family_facts.h"
#include "typeset/font_families.h"
#include "typeset/sample_painter.h"

#include <algorithm>
#include <limits>

namespace rows {

// Rows for families read from files while running, each at the place the list
// gave it: the rows below move down a pitch for each one, and a narrowed list
// stays narrowed. A row whose labels cannot be made is left out, as when the
// rows are built.
void FontRows::addRows(const QList<int> &places)
{
    if (places.isEmpty())
        return;
    captureLayout();
    const platform::SharedText sampleText(sample_.text());
    const platform::Label *likeSample = lblFontItem->firstRow();
    const platform::Label *likeTag = lblFontLabel->firstRow();
    const float pitch = pitchTwips();
    std::vector<BuiltRow> fresh;
    std::vector<int> freshPlaces;
    int r = lstFonts->listCount() + 1;
    for (const int place : places) {
        const model::FontList::Family &family = families_.at(place);
        lstFonts->addItem(family.name);
        while (lblFontLabel->exists(r) || lblFontItem->exists(r))
            ++r;
        using platform::guarded;
        using platform::Operation;
        const bool tagLoaded = guarded(Operation::Load, [&] { lblFontLabel->load(r); });
        const bool sampleLoaded = guarded(Operation::Load, [&] { lblFontItem->load(r); });
        if (!tagLoaded && !sampleLoaded)
            continue;
        platform::Label *tag = tagLoaded ? &(*lblFontLabel)[r] : nullptr;
        platform::Label *sample = sampleLoaded ? &(*lblFontItem)[r] : nullptr;
        ++r;
        if (tag) {
            tag->setContainer(picHolder);
            if (likeTag) {
                tag->setForeColor(likeTag->foreColor());
                tag->setBackColor(likeTag->backColor());
            }
            tag->setLeftTwips(0);
            tag->setCaption(family.name);
        }
        if (sample) {
            sample->setContainer(picHolder);
            // The samples take the style the sample has now, not the template's.
            if (likeSample)
                sample->setFont(likeSample->font());
            sample->setFontBold(sample_.bold());
            sample->setFontItalic(sample_.italic());
            sample->setFontUnderline(sample_.underline());
            sample->setForeColor(sample_.foreColour());
            sample->setBackColor(likeSample ? likeSample->backColor() : sample->backColor());
            const platform::Label &before = tag ? *tag : (*lblFontLabel)[0];
            sample->setLeftTwips(before.leftTwips() + before.widthTwips() + 50);
            sample->setHeightTwips(pitch);
            sample->setCaption(sampleText);
            sample->setFontName(family.name);
        }
        fresh.push_back({family.id, tag, sample, place, true, -1, false});
        freshPlaces.push_back(place);
    }
    // The current row is kept by its labels: its place among the rows moves.
    const platform::Label *currentTag =
        current_ >= 0 ? builtRows_[std::size_t(current_)].tag : nullptr;
    std::vector<BuiltRow> merged;
    std::vector<bool> shown;
    merged.reserve(builtRows_.size() + fresh.size());
    // Each row moves down a slot for every family added above it, even one
    // whose row could not be made.
    std::size_t added = 0;
    std::size_t k = 0;
    const auto passAdded = [&](int slot) {
        while (added < std::size_t(places.size()) &&
               places[qsizetype(added)] <= slot + int(added)) {
            if (k < fresh.size() && freshPlaces[k] == places[qsizetype(added)]) {
                merged.push_back(fresh[k++]);
                shown.push_back(!applied_.any());
            }
            ++added;
        }
    };
    for (std::size_t i = 0; i < builtRows_.size(); ++i) {
        BuiltRow row = builtRows_[i];
        passAdded(row.slot);
        row.slot += int(added);
        merged.push_back(row);
        shown.push_back(shown_.size() > i ? bool(shown_[i]) : true);
    }
    passAdded(std::numeric_limits<int>::max() / 2);
    builtRows_ = std::move(merged);
    if (currentTag) {
        const auto at =
            std::find_if(builtRows_.begin(), builtRows_.end(),
                         [currentTag](const BuiltRow &row) { return row.tag == currentTag; });
        current_ = at == builtRows_.end() ? -1 : int(at - builtRows_.begin());
    }
    builtSlots_ += int(places.size());
    // What narrowing knew is by row number, and every number past a new row moved.
    featuresPending_.clear();
    filter_.reset();
    facts_.reset();
    matches_.clear();
    foundRow_ = -1;
    layOutRows(std::move(shown), asBuilt_);
    picHolder->sortLabelsByTop();
    if (applied_.any())
        narrow();
    adjustScrolls();
}

} // namespace rows
