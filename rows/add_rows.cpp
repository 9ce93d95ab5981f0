#include "rows/font_rows.h"

#include "platform/list_box.h"
#include "platform/picture_box.h"
#include "platform/text_box.h"
#include "platform/v_scroll_bar.h"
#include "rows/row_filter.h"
#include "typeset/family_facts.h"
#include "typeset/font_families.h"
#include "typeset/sample_painter.h"

#include <QSet>
#include <algorithm>

namespace rows {

// Rows for families read from files while running, each at its sorted place:
// the rows below move down a pitch for each one, and a narrowed list stays
// narrowed.
void FontRows::addFamilies(const QStringList &families)
{
    if (families.isEmpty())
        return;
    captureLayout();
    const QSet<QString> added(families.cbegin(), families.cend());
    const platform::SharedText sampleText(txtPreviewtext->text());
    const platform::Label *likeSample = lblFontItem->firstRow();
    const platform::Label *likeTag = lblFontLabel->firstRow();
    const float pitch = pitchTwips();
    std::vector<BuiltRow> fresh;
    for (const QString &family : added) {
        lstFonts->addItem(family);
        const int r = lstFonts->listCount();
        lblFontLabel->load(r);
        lblFontItem->load(r);
        platform::Label &tag = (*lblFontLabel)[r];
        platform::Label &sample = (*lblFontItem)[r];
        tag.setContainer(picHolder);
        sample.setContainer(picHolder);
        // The samples take the style the others have now, not the template's.
        if (likeSample) {
            sample.setFont(likeSample->font());
            sample.setFontBold(likeSample->fontBold());
            sample.setFontItalic(likeSample->fontItalic());
            sample.setFontUnderline(likeSample->fontUnderline());
            sample.setForeColor(likeSample->foreColor());
            sample.setBackColor(likeSample->backColor());
        }
        if (likeTag) {
            tag.setForeColor(likeTag->foreColor());
            tag.setBackColor(likeTag->backColor());
        }
        tag.setLeftTwips(0);
        sample.setLeftTwips(tag.leftTwips() + tag.widthTwips() + 50);
        sample.setHeightTwips(pitch);
        sample.setCaption(sampleText);
        fresh.push_back({&tag, &sample, 0, true, -1, false});
    }
    // Each new row's slot is its family's place in the sorted list.
    std::vector<int> places;
    for (int i = 0; i < lstFonts->listCount(); ++i) {
        if (added.contains(lstFonts->list(i)))
            places.push_back(i);
    }
    // The current row is kept by its labels: its place among the rows moves.
    const platform::Label *currentTag =
        current_ >= 0 ? builtRows_[std::size_t(current_)].tag : nullptr;
    std::vector<BuiltRow> merged;
    std::vector<bool> shown;
    merged.reserve(builtRows_.size() + fresh.size());
    std::size_t k = 0;
    // The new rows are alike until named, so they are named in the list's order.
    const auto takeFresh = [&] {
        BuiltRow row = fresh[k];
        row.tag->setCaption(lstFonts->list(places[k]));
        row.sample->setFontName(row.tag->caption());
        row.slot = places[k];
        merged.push_back(row);
        shown.push_back(!applied_.any());
        ++k;
    };
    for (std::size_t i = 0; i < builtRows_.size(); ++i) {
        BuiltRow row = builtRows_[i];
        while (k < fresh.size() && places[k] <= row.slot + int(k))
            takeFresh();
        row.slot += int(k);
        merged.push_back(row);
        shown.push_back(shown_.size() > i ? bool(shown_[i]) : true);
    }
    while (k < fresh.size())
        takeFresh();
    builtRows_ = std::move(merged);
    if (currentTag) {
        const auto at =
            std::find_if(builtRows_.begin(), builtRows_.end(),
                         [currentTag](const BuiltRow &row) { return row.tag == currentTag; });
        current_ = at == builtRows_.end() ? -1 : int(at - builtRows_.begin());
    }
    builtSlots_ += int(fresh.size());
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
