#include "rows/row_layout.h"

#include "model/sample_state.h"
#include "platform/picture_box.h"
#include "platform/v_scroll_bar.h"
#include "rows/row_table.h"
#include "rows/scroller.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rows {

namespace {

// A sample's line is one and a half ems: room for the ascenders and descenders
// of nearly every face, where the described row holds about two at 12 points.
// A point is 20 twips; the line ends on a whole pixel.
float lineTwips(double points)
{
    constexpr double kTwipsPerPixel = 15;
    return float(std::ceil(points * 20 * 1.5 / kTwipsPerPixel) * kTwipsPerPixel);
}

} // namespace

RowLayout::RowLayout(RowTable &table, Scroller &scroller, platform::PictureBox *picHolder,
                     platform::VScrollBar *VScroll, const model::SampleState &sample)
    : table_(table), scroller_(scroller), picHolder_(picHolder), VScroll_(VScroll), sample_(sample),
      laidSize_(sample.size())
{
}

float RowLayout::pitchTwips() const
{
    return std::max(table_.sampleTemplate().heightTwips(), lineTwips(laidSize_));
}

void RowLayout::capture()
{
    const std::vector<RowTable::Row> &rows = table_.rows();
    if (now_.size() == rows.size())
        return;
    now_.clear();
    shownRows_.clear();
    builtDense_ = true;
    for (const RowTable::Row &row : rows) {
        builtDense_ = builtDense_ && row.visible && row.slot == int(shownRows_.size());
        now_.push_back({row.any().topTwips(), row.any().isVisible()});
        shownRows_.push_back(int(shownRows_.size()));
    }
    shown_.assign(rows.size(), true);
}

bool RowLayout::show(std::vector<bool> shown, bool asBuilt)
{
    capture();
    // Most keystrokes keep the same rows: then nothing moves. Every row shown
    // one under another is the layout as built, when it was built without gaps.
    if (shown == shown_ &&
        (asBuilt == asBuilt_ || (builtDense_ && shownRows_.size() == table_.rows().size()))) {
        if (asBuilt != asBuilt_) {
            asBuilt_ = asBuilt;
            fitPanel();
        }
        return false;
    }
    const int top = topRow();
    layOut(std::move(shown), asBuilt);
    int keep = top;
    while (keep >= 0 && !shown_[std::size_t(keep)])
        --keep;
    scrollToRow(keep);
    return true;
}

void RowLayout::resize()
{
    capture();
    const float before = pitchTwips();
    const int top = topRow();
    laidSize_ = sample_.size();
    if (pitchTwips() == before)
        return;
    layOut(shown_, asBuilt_, true);
    scrollToRow(top);
}

void RowLayout::rowsAdded(const std::vector<std::size_t> &fresh, bool shownFresh)
{
    std::vector<bool> shown;
    std::vector<Place> now;
    const std::size_t count = table_.rows().size();
    shown.reserve(count);
    now.reserve(count);
    auto next = fresh.begin();
    std::size_t old = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (next != fresh.end() && *next == i) {
            ++next;
            shown.push_back(shownFresh);
            // Not yet anywhere, so the layout puts it in place.
            now.push_back({-1, false});
            continue;
        }
        shown.push_back(old < shown_.size() ? bool(shown_[old]) : true);
        now.push_back(old < now_.size() ? now_[old] : Place{-1, false});
        ++old;
    }
    now_ = std::move(now);
    builtDense_ = false;
    if (mirrored_) {
        for (const std::size_t row : fresh)
            mirrorAcross(row);
    }
    layOut(std::move(shown), asBuilt_);
    picHolder_->sortLabelsByTop();
}

// Hidden rows stay where they are as long as the panel's labels keep the order
// of their tops, so painting still finds them by binary search; one out of
// order moves to the top of the next shown row. Rows past the last shown one
// never need to move.
void RowLayout::layOut(std::vector<bool> shown, bool asBuilt, bool resized)
{
    const std::vector<RowTable::Row> &rows = table_.rows();
    const float pitch = pitchTwips();
    const std::size_t lastShown =
        std::find(shown.rbegin(), shown.rend(), true).base() - shown.begin();
    shownRows_.clear();
    {
        platform::LabelHost::Rearrangement rearrangement(*picHolder_);
        float lowest = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const RowTable::Row &row = rows[i];
            Place &now = now_[i];
            const float next = float(shownRows_.size()) * pitch;
            float top = asBuilt ? float(row.slot) * pitch : next;
            bool visible = asBuilt ? row.visible : bool(shown[i]);
            if (!asBuilt && !visible) {
                const float highest = i < lastShown ? next : std::numeric_limits<float>::max();
                top = std::clamp(now.top, lowest, highest);
            }
            lowest = top;
            if (top != now.top || visible != now.visible || resized) {
                for (platform::Label *label : {row.tag, row.sample}) {
                    if (!label)
                        continue;
                    platform::TwipRect place = label->twipGeometry();
                    place.top = top;
                    // The tags keep their size; the samples take the pitch.
                    if (resized && label == row.sample)
                        place.height = pitch;
                    label->setTwipGeometry(place);
                    label->setVisible(visible);
                }
                now = {top, visible};
            }
            if (shown[i])
                shownRows_.push_back(int(i));
        }
    }
    shown_ = std::move(shown);
    asBuilt_ = asBuilt;
    fitPanel();
}

void RowLayout::followDirection()
{
    if ((picHolder_->layoutDirection() == Qt::RightToLeft) == mirrored_)
        return;
    mirrored_ = !mirrored_;
    platform::LabelHost::Rearrangement rearrangement(*picHolder_);
    for (std::size_t row = 0; row < table_.rows().size(); ++row)
        mirrorAcross(row);
}

void RowLayout::mirrorAcross(std::size_t row)
{
    const float border = picHolder_->hasBorder() ? platform::pixelsToTwips(1) : 0;
    const float inside = picHolder_->widthTwips() - 2 * border;
    for (platform::Label *label : {table_.rows()[row].tag, table_.rows()[row].sample}) {
        if (!label)
            continue;
        platform::TwipRect place = label->twipGeometry();
        place.left = inside - place.left - place.width;
        label->setTwipGeometry(place);
    }
}

void RowLayout::fitPanel()
{
    const float pitch = pitchTwips();
    const bool asBuilt = asBuilt_;
    const int count = int(shownRows_.size());
    picHolder_->setHeightTwips(pitch * float(asBuilt ? table_.slotCount() : count));
    const int steps = asBuilt ? table_.listed() : count;
    // Rows grown past the usual pitch may leave the viewport little room beside
    // one row; a whole number of steps a row then brings every row's top to the
    // edge, where a hundredth of the list could step past it.
    const bool grown = pitch > table_.sampleTemplate().heightTwips();
    VScroll_->setMaximum(grown && steps > 0 && steps < 100 ? steps * ((99 + steps) / steps)
                                                           : std::max(100, steps));
    scroller_.fitScrollPage();
}

// Found from the layout the rows were given, without reading every label. The
// bar stops only at whole steps, and scrollRowToTop leaves a row at or just
// below the edge: taking the row the edge cuts through instead crept up a row
// at each change.
int RowLayout::topRow()
{
    capture();
    const double offset = scroller_.seenTwips() - 1e-3;
    const float pitch = pitchTwips();
    if (!asBuilt_) {
        if (shownRows_.empty() || pitch <= 0)
            return -1;
        const double place = std::ceil(std::max(0.0, offset / pitch));
        return shownRows_[std::min(std::size_t(place), shownRows_.size() - 1)];
    }
    const std::vector<RowTable::Row> &rows = table_.rows();
    auto at = std::lower_bound(
        rows.begin(), rows.end(), offset,
        [pitch](const RowTable::Row &row, double edge) { return float(row.slot) * pitch < edge; });
    while (at != rows.end() && !at->visible)
        ++at;
    if (at != rows.end())
        return int(at - rows.begin());
    // No row's top shows: the last shown one.
    while (at != rows.begin() && !(at - 1)->visible)
        --at;
    return int(at - rows.begin()) - 1;
}

void RowLayout::scrollToRow(int row)
{
    if (row < 0)
        VScroll_->setValue(0);
    else
        scroller_.scrollRowToTop(table_.rows()[std::size_t(row)].any().topTwips());
    scroller_.adjustScrolls();
}

void RowLayout::scrollIntoView(std::size_t row)
{
    const float top = table_.rows()[row].any().topTwips();
    scroller_.scrollIntoView(top, double(top) + pitchTwips());
}

int RowLayout::rowAt(const QPoint &point)
{
    const QPoint content = point - picHolder_->contentOrigin();
    const auto under = picHolder_->labelsIn(QRect(content, QSize(1, 1)));
    if (under.empty())
        return -1;
    capture();
    return table_.find(*under.back());
}

} // namespace rows
