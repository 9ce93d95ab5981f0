#include "rows/row_table.h"

#include "model/sample_state.h"
#include "platform/list_box.h"
#include "platform/picture_box.h"
#include "platform/screen.h"
#include "platform/v_scroll_bar.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rows {

using platform::guarded;
using platform::Operation;

RowTable::RowTable(platform::ListBox *lstFonts, platform::PictureBox *picHolder,
                   platform::ControlArray<platform::Label> *lblFontItem,
                   platform::ControlArray<platform::Label> *lblFontLabel, model::FontList &families,
                   const model::SampleState &sample)
    : lstFonts_(lstFonts), picHolder_(picHolder), lblFontItem_(lblFontItem),
      lblFontLabel_(lblFontLabel), families_(families), sample_(sample)
{
}

// Builds one row per display font, in alphabetical order. Every step is guarded
// on its own: a step that fails is skipped and the build goes on, so a font the
// platform cannot handle costs at most its own row.
void RowTable::listFonts(platform::VScrollBar &VScroll)
{
    platform::Screen &screen = platform::Screen::instance();
    float runningTop = 0;
    guarded(Operation::MousePointer,
            [&] { screen.setMousePointer(platform::Screen::kBusyPointer); });
    guarded(Operation::DoEvents, [&] { screen.doEvents(); });

    int fontCount = 0;
    guarded(Operation::FontCount, [&] { fontCount = screen.fontCount(); });
    for (int i = 0; i < fontCount; ++i)
        guarded(Operation::AddItem, [&] { lstFonts_->addItem(screen.fonts(i)); });
    guarded(Operation::ListIndex, [&] { lstFonts_->setListIndex(-1); });
    QStringList names;
    for (int i = 0; i < lstFonts_->listCount(); ++i)
        names << lstFonts_->list(i);
    families_.setInstalled(names);

    // Every sample starts with the same text, held once for all of them.
    const platform::SharedText sampleText(sample_.text());
    for (int i = 0; i < fontCount; ++i) {
        guarded(Operation::ListIndex, [&] { lstFonts_->setListIndex(lstFonts_->listIndex() + 1); });
        // Rows past 32,767 are fine here: the index is a plain int.
        const int r = i + 1;
        guarded(Operation::Load, [&] { lblFontLabel_->load(r); });
        guarded(Operation::Load, [&] { lblFontItem_->load(r); });
        guarded(Operation::Container, [&] { (*lblFontLabel_)[r].setContainer(picHolder_); });
        guarded(Operation::Container, [&] { (*lblFontItem_)[r].setContainer(picHolder_); });
        guarded(Operation::Move, [&] { (*lblFontLabel_)[r].setLeftTwips(0); });
        guarded(Operation::Move, [&] { (*lblFontLabel_)[r].setTopTwips(runningTop); });
        guarded(Operation::Move, [&] {
            const platform::Label &tag = (*lblFontLabel_)[r];
            (*lblFontItem_)[r].setLeftTwips(tag.leftTwips() + tag.widthTwips() + 50);
        });
        guarded(Operation::Move, [&] { (*lblFontItem_)[r].setTopTwips(runningTop); });
        guarded(Operation::Move, [&] { runningTop += (*lblFontItem_)[0].heightTwips(); });
        guarded(Operation::Visible, [&] { (*lblFontLabel_)[r].setVisible(true); });
        guarded(Operation::Visible, [&] { (*lblFontItem_)[r].setVisible(true); });
        guarded(Operation::Caption,
                [&] { (*lblFontLabel_)[r].setCaption(lstFonts_->list(lstFonts_->listIndex())); });
        guarded(Operation::Caption, [&] { (*lblFontItem_)[r].setCaption(sampleText); });
        guarded(Operation::FontName,
                [&] { (*lblFontItem_)[r].setFontName(lstFonts_->list(lstFonts_->listIndex())); });
    }

    guarded(Operation::Move, [&] {
        picHolder_->setHeightTwips((*lblFontItem_)[0].heightTwips() * float(screen.fontCount()));
    });
    // More than 100 rows would make one step of a 0..100 bar jump past whole
    // screens of them, so the range grows to one step per row.
    guarded(Operation::ScrollRange, [&] { VScroll.setMaximum(std::max(100, fontCount)); });
    // Going back to the default pointer cannot fail, so the pointer never stays busy.
    screen.setMousePointer(platform::Screen::kDefaultPointer);
}

// The rows are read once, the first time anything narrows or resizes them.
const std::vector<RowTable::Row> &RowTable::rows()
{
    if (captured_)
        return rows_;
    captured_ = true;
    const float describedPitch = sampleTemplate().heightTwips();
    const int last = lstFonts_->listCount();
    for (int r = 1; r <= last; ++r) {
        platform::Label *tag = lblFontLabel_->exists(r) ? &(*lblFontLabel_)[r] : nullptr;
        platform::Label *sample = lblFontItem_->exists(r) ? &(*lblFontItem_)[r] : nullptr;
        if (!tag && !sample)
            continue;
        const platform::Label &any = tag ? *tag : *sample;
        const int slot = describedPitch > 0 ? int(std::lround(any.topTwips() / describedPitch)) : 0;
        // The installed families have the ids of their places, as they were built.
        rows_.push_back({r - 1, tag, sample, slot, any.isVisible()});
    }
    slots_ = describedPitch > 0 ? int(std::lround(picHolder_->heightTwips() / describedPitch)) : 0;
    return rows_;
}

std::vector<std::size_t> RowTable::add(const QList<int> &places, float pitch)
{
    rows();
    const platform::SharedText sampleText(sample_.text());
    const platform::Label *likeSample = lblFontItem_->firstRow();
    const platform::Label *likeTag = lblFontLabel_->firstRow();
    std::vector<Row> fresh;
    int r = lstFonts_->listCount() + 1;
    for (const int place : places) {
        const model::FontList::Family &family = families_.at(place);
        lstFonts_->addItem(family.name);
        while (lblFontLabel_->exists(r) || lblFontItem_->exists(r))
            ++r;
        const bool tagLoaded = guarded(Operation::Load, [&] { lblFontLabel_->load(r); });
        const bool sampleLoaded = guarded(Operation::Load, [&] { lblFontItem_->load(r); });
        if (!tagLoaded && !sampleLoaded)
            continue;
        platform::Label *tag = tagLoaded ? &(*lblFontLabel_)[r] : nullptr;
        platform::Label *sample = sampleLoaded ? &(*lblFontItem_)[r] : nullptr;
        ++r;
        if (tag) {
            tag->setContainer(picHolder_);
            if (likeTag) {
                tag->setForeColor(likeTag->foreColor());
                tag->setBackColor(likeTag->backColor());
            }
            tag->setLeftTwips(0);
            tag->setCaption(family.name);
        }
        if (sample) {
            sample->setContainer(picHolder_);
            // The samples take the style the sample has now, not the template's.
            if (likeSample) {
                sample->setFont(likeSample->font());
                sample->setBackColor(likeSample->backColor());
            }
            sample->setFontBold(sample_.bold());
            sample->setFontItalic(sample_.italic());
            sample->setFontUnderline(sample_.underline());
            sample->setForeColor(sample_.foreColour());
            const platform::Label &before = tag ? *tag : (*lblFontLabel_)[0];
            sample->setLeftTwips(before.leftTwips() + before.widthTwips() + 50);
            sample->setHeightTwips(pitch);
            sample->setCaption(sampleText);
            sample->setFontName(family.name);
        }
        fresh.push_back({family.id, tag, sample, place, true});
    }
    // Each row moves down a slot for every family added above it, even one
    // whose row could not be made.
    std::vector<Row> merged;
    std::vector<std::size_t> freshRows;
    merged.reserve(rows_.size() + fresh.size());
    qsizetype added = 0;
    std::size_t k = 0;
    const auto passAdded = [&](long long slot) {
        while (added < places.size() && places[added] <= slot + added) {
            if (k < fresh.size() && fresh[k].slot == places[added]) {
                freshRows.push_back(merged.size());
                merged.push_back(fresh[k++]);
            }
            ++added;
        }
    };
    for (Row row : rows_) {
        passAdded(row.slot);
        row.slot += int(added);
        merged.push_back(row);
    }
    passAdded(std::numeric_limits<int>::max());
    rows_ = std::move(merged);
    slots_ += int(places.size());
    return freshRows;
}

int RowTable::listed() const
{
    return lstFonts_->listCount();
}

int RowTable::find(model::RowId id) const
{
    const auto at =
        std::find_if(rows_.begin(), rows_.end(), [id](const Row &row) { return row.id == id; });
    return at == rows_.end() ? -1 : int(at - rows_.begin());
}

// The panel holds the labels in the order of the rows, so a row is found by
// its labels' places, which stay right where a label's top may not.
int RowTable::find(const platform::Label &label) const
{
    const auto lastPlace = [](const Row &row) {
        return (row.sample ? row.sample : row.tag)->hostIndex();
    };
    const auto at =
        std::lower_bound(rows_.begin(), rows_.end(), label.hostIndex(),
                         [&](const Row &row, int place) { return lastPlace(row) < place; });
    if (at != rows_.end() && (at->tag == &label || at->sample == &label))
        return int(at - rows_.begin());
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].tag == &label || rows_[i].sample == &label)
            return int(i);
    }
    return -1;
}

QString RowTable::family(std::size_t row) const
{
    const Row &at = rows_[row];
    return at.tag ? at.tag->caption() : at.sample->fontName();
}

bool RowTable::isSample(const platform::Label &label) const
{
    return label.name() == sampleTemplate().name();
}

bool RowTable::isTag(const platform::Label &label) const
{
    return label.name() == (*lblFontLabel_)[0].name();
}

void RowTable::repaintTags(const QString &family) const
{
    lblFontLabel_->forEachRow([&](const platform::Label &tag) {
        if (tag.caption() == family && tag.container())
            tag.container()->labelChanged(tag, tag.pixelRect(), tag.isVisible());
    });
}

bool RowTable::retire(const QString &family)
{
    bool any = false;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].retired || this->family(i) != family)
            continue;
        rows_[i].retired = true;
        rows_[i].visible = false;
        ++retired_;
        any = true;
    }
    return any;
}

void RowTable::repaintAllTags() const
{
    lblFontLabel_->forEachRow([](const platform::Label &tag) {
        if (tag.container())
            tag.container()->labelChanged(tag, tag.pixelRect(), tag.isVisible());
    });
}

} // namespace rows
