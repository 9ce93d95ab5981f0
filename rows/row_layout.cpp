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
    scroller_.viewportMoved = [this] { placeInView(); };
}

RowLayout::~RowLayout()
{
    if (picHolder_->placer() == this)
        picHolder_->setPlacer(nullptr);
}

float RowLayout::pitchTwips() const
{
    return std::max(table_.sampleTemplate().heightTwips(), lineTwips(laidSize_));
}

void RowLayout::capture()
{
    const std::vector<RowTable::Row> &rows = table_.rows();
    if (captured_)
        return;
    captured_ = true;
    shownRows_.clear();
    builtDense_ = true;
    for (const RowTable::Row &row : rows) {
        builtDense_ = builtDense_ && row.visible && row.slot == int(shownRows_.size());
        shownRows_.push_back(int(shownRows_.size()));
    }
    shown_.assign(rows.size(), true);
    placedIn_.assign(rows.size(), 0);
}

bool RowLayout::isShown(std::size_t row) const
{
    return asBuilt_ ? table_.rows()[row].visible : bool(shown_[row]);
}

// Until anything moved, the labels are where they were built.
float RowLayout::topOf(std::size_t row) const
{
    const RowTable::Row &at = table_.rows()[row];
    if (generation_ == 0)
        return at.any().topTwips();
    const float pitch = pitchTwips();
    if (asBuilt_)
        return float(at.slot) * pitch;
    const auto place = std::lower_bound(shownRows_.begin(), shownRows_.end(), int(row));
    return float(place - shownRows_.begin()) * pitch;
}

void RowLayout::placeRow(std::size_t row)
{
    if (generation_ == 0 || placedIn_[row] == generation_)
        return;
    placedIn_[row] = generation_;
    const RowTable::Row &at = table_.rows()[row];
    const float top = topOf(row);
    const bool visible = isShown(row);
    const platform::LabelHost::Placing placing(*picHolder_);
    for (platform::Label *label : {at.tag, at.sample}) {
        if (!label)
            continue;
        platform::TwipRect place = label->twipGeometry();
        // The tags keep their size; the samples take the pitch once it changed.
        const float height =
            label == at.sample ? sampleHeight_.value_or(place.height) : place.height;
        if (place.top != top || place.height != height) {
            place.top = top;
            place.height = height;
            label->setTwipGeometry(place);
        }
        label->setVisible(visible);
    }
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
    const std::vector<RowTable::Row> &rows = table_.rows();
    const std::size_t count = rows.size();
    shown.reserve(count);
    auto next = fresh.begin();
    std::size_t old = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (next != fresh.end() && *next == i) {
            ++next;
            shown.push_back(shownFresh);
            continue;
        }
        shown.push_back(old < shown_.size() ? bool(shown_[old]) : true);
        ++old;
    }
    captured_ = true;
    placedIn_.assign(count, 0);
    builtDense_ = false;
    if (mirrored_) {
        for (const std::size_t row : fresh)
            mirrorAcross(row);
    }
    layOut(std::move(shown), asBuilt_);
    // The new labels joined the panel last: it holds them in the order of the
    // rows again, the templates and anything else first.
    const platform::Label *templates[] = {&table_.sampleTemplate(), &table_.tagTemplate()};
    std::vector<platform::Label *> order;
    order.reserve(picHolder_->labels().size());
    for (platform::Label *label : picHolder_->labels()) {
        const bool isTemplate =
            std::find(std::begin(templates), std::end(templates), label) != std::end(templates);
        if (isTemplate || !(table_.isSample(*label) || table_.isTag(*label)))
            order.push_back(label);
    }
    for (const RowTable::Row &row : rows) {
        for (platform::Label *label : {row.tag, row.sample}) {
            if (label)
                order.push_back(label);
        }
    }
    if (order.size() == picHolder_->labels().size())
        picHolder_->reorderLabels(std::move(order));
}

// The rows' places are the shown rows' order, so a change rewrites one compact
// list; the labels follow only as they come into view.
void RowLayout::layOut(std::vector<bool> shown, bool asBuilt, bool resized)
{
    shownRows_.clear();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (shown[i])
            shownRows_.push_back(int(i));
    }
    shown_ = std::move(shown);
    asBuilt_ = asBuilt;
    if (resized)
        sampleHeight_ = pitchTwips();
    placedIn_.resize(table_.rows().size(), 0);
    ++generation_;
    picHolder_->setPlacer(this);
    picHolder_->placementChanged();
    fitPanel();
    placeInView();
}

void RowLayout::placeInView()
{
    if (generation_ != 0)
        picHolder_->labelsIn(picHolder_->exposedContent());
}

std::pair<std::size_t, std::size_t> RowLayout::rowsBetween(double top, double bottom) const
{
    const std::vector<RowTable::Row> &rows = table_.rows();
    const float pitch = pitchTwips();
    if (asBuilt_) {
        const auto slotTop = [pitch](const RowTable::Row &row) { return float(row.slot) * pitch; };
        const auto first = std::lower_bound(
            rows.begin(), rows.end(), top,
            [&](const RowTable::Row &row, double edge) { return slotTop(row) < edge; });
        const auto last =
            std::lower_bound(first, rows.end(), bottom, [&](const RowTable::Row &row, double edge) {
                return slotTop(row) < edge;
            });
        return {std::size_t(first - rows.begin()), std::size_t(last - rows.begin())};
    }
    // Shown places, not rows: the hidden rows between them need nothing.
    const auto place = [&](double edge) {
        const double steps = std::ceil(edge / pitch);
        std::size_t at = steps <= 0 ? 0 : std::min(shownRows_.size(), std::size_t(steps));
        while (at > 0 && float(at - 1) * pitch >= edge)
            --at;
        while (at < shownRows_.size() && float(at) * pitch < edge)
            ++at;
        return at;
    };
    return {place(top), place(bottom)};
}

void RowLayout::placeIn(const QRect &area, std::vector<const platform::Label *> &found)
{
    const float pitch = pitchTwips();
    if (generation_ == 0 || pitch <= 0)
        return;
    // One pixel of slack covers rounding between twips and pixels.
    const float tallest =
        std::max({pitch, sampleHeight_.value_or(0.0f), table_.sampleTemplate().heightTwips(),
                  table_.tagTemplate().heightTwips()});
    const float top = platform::pixelsToTwips(area.top() - 1) - tallest;
    const float bottom = platform::pixelsToTwips(area.bottom() + 2);
    const auto [first, last] = rowsBetween(top, bottom);
    const std::vector<RowTable::Row> &rows = table_.rows();
    for (std::size_t i = first; i < last; ++i) {
        const std::size_t row = asBuilt_ ? i : std::size_t(shownRows_[i]);
        if (asBuilt_ && !rows[row].visible)
            continue;
        placeRow(row);
        for (const platform::Label *label : {rows[row].tag, rows[row].sample}) {
            if (label && label->isVisible() && label->pixelRect().intersects(area))
                found.push_back(label);
        }
    }
}

void RowLayout::place(int hostPlace)
{
    const platform::Label *label = picHolder_->labels()[std::size_t(hostPlace)];
    if (label == &table_.sampleTemplate() || label == &table_.tagTemplate())
        return;
    if (const int row = table_.find(*label); row >= 0)
        placeRow(std::size_t(row));
}

void RowLayout::shownPlacesOf(std::size_t row, std::vector<int> &places) const
{
    const RowTable::Row &at = table_.rows()[row];
    for (const platform::Label *label : {at.tag, at.sample}) {
        if (label && label->container() == picHolder_)
            places.push_back(label->hostIndex());
    }
}

void RowLayout::shownPlaces(std::vector<int> &places)
{
    const std::size_t count = table_.rows().size();
    for (std::size_t row = 0; row < count; ++row) {
        if (isShown(row))
            shownPlacesOf(row, places);
    }
}

// A shown row is one item, heard through the label that speaks for it, or else
// its first.
void RowLayout::shownItems(std::vector<platform::LabelHost::Item> &items)
{
    const std::vector<RowTable::Row> &rows = table_.rows();
    std::vector<int> places;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (!isShown(row))
            continue;
        places.clear();
        shownPlacesOf(row, places);
        if (places.empty())
            continue;
        platform::LabelHost::Item item{places.front(), places.back(), places.front()};
        for (const int place : places) {
            if (picHolder_->labels()[std::size_t(place)]->speaksForItem()) {
                item.speaker = place;
                break;
            }
        }
        items.push_back(item);
    }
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
        scroller_.scrollRowToTop(topOf(std::size_t(row)));
    scroller_.adjustScrolls();
}

void RowLayout::scrollIntoView(std::size_t row)
{
    const float top = topOf(row);
    scroller_.scrollIntoView(top, double(top) + pitchTwips());
    placeRow(row);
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
