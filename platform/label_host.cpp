/*
 * Keeps an ordered list of labels for one surface, paints those that meet an exposed area, and
 * works out which parts of the surface to repaint when they change. Painting runs from paintLabels
 * through labelsIn, which asks the placer if one is set, scans the whole list while tops are out
 * of order, and otherwise binary-searches the shown labels. Label changes arrive as beginMove,
 * then endMove, with labelChanged handling the repaint; these keep the disorder count and the
 * cached places and items in step. Batch and Rearrangement are scopes that put off repainting
 * until they end.
 */
#include "platform/label_host.h"

#include "platform/label.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>

namespace platform {

LabelHost::LabelHost(QWidget *surface) : surface_(surface) {}

int LabelHost::indexOf(const Label &label) const
{
    // The container is compared first because a label's stored index means something only in the
    // host that holds it.
    return label.container() == this ? label.hostIndex() : -1;
}

const std::vector<int> &LabelHost::shownPlaces() const
{
    if (!shownPlacesValid_ && placer_) {
        // The placer may move or show labels while it answers. With this guard up, those changes
        // neither clear the caches being filled nor ask for a repaint.
        const Placing placing(*this);
        shownPlaces_.clear();
        placer_->shownPlaces(shownPlaces_);
        shownPlacesValid_ = true;
    }
    if (!shownPlacesValid_) {
        shownPlaces_.clear();
        for (int i = 0; i < int(labels_.size()); ++i) {
            if (labels_[std::size_t(i)]->isVisible())
                shownPlaces_.push_back(i);
        }
        shownPlacesValid_ = true;
    }
    return shownPlaces_;
}

// One pass over the labels, reading only what walking them reads anyway (their
// visibility and pixel rectangle), as assistive technology may ask this of a
// list of tens of thousands of rows after every change.
const std::vector<LabelHost::Item> &LabelHost::shownItems() const
{
    if (shownItemsValid_)
        return shownItems_;
    shownItems_.clear();
    if (placer_) {
        const Placing placing(*this);
        placer_->shownItems(shownItems_);
        shownItemsValid_ = true;
        return shownItems_;
    }
    // Tracks whether the current line already has its speaker, so the first label that speaks for
    // the item wins. With shown labels at tops 10, 10 and 30, of which only the second speaks, the
    // items are {0, 1, 1} and {2, 2, 2}.
    bool spoken = false;
    int lineTop = 0;
    for (int place = 0; place < int(labels_.size()); ++place) {
        const Label &label = *labels_[std::size_t(place)];
        if (!label.isVisible())
            continue;
        const int top = label.pixelRect().top();
        if (shownItems_.empty() || top != lineTop) {
            shownItems_.push_back({place, place, place});
            lineTop = top;
            spoken = false;
        }
        Item &item = shownItems_.back();
        item.last = place;
        if (!spoken && label.speaksForItem()) {
            item.speaker = place;
            spoken = true;
        }
    }
    shownItemsValid_ = true;
    return shownItems_;
}

int LabelHost::itemOf(int place) const
{
    const std::vector<Item> &items = shownItems();
    // Finds the first item that starts after the place, so the one before it is the only
    // candidate. With items covering 0 to 1 and 4 to 6, place 5 gives item 1, while place 2 lies
    // past the end of item 0 and gives -1. This relies on items being in ascending order, a
    // placer's included.
    const auto after = std::upper_bound(items.begin(), items.end(), place,
                                        [](int p, const Item &item) { return p < item.first; });
    if (after == items.begin() || place > std::prev(after)->last)
        return -1;
    const int item = int(std::prev(after) - items.begin());
    // A hidden label between two shown ones of a line is no part of it.
    return placed(place).isVisible() ? item : -1;
}

QFont LabelHost::hostFont() const
{
    return surface_->font();
}

QRect LabelHost::exposedContent() const
{
    if (!surface_->isVisible())
        return {};
    // Takes surface coordinates to content coordinates. With an origin of (0, -300) and a surface
    // 200 pixels high, the rows on screen are 300 to 499.
    return surface_->rect().translated(-contentOrigin());
}

std::vector<const Label *> LabelHost::labelsIn(const QRect &area) const
{
    std::vector<const Label *> found;
    if (area.isEmpty())
        return found;
    if (placer_) {
        const Placing placing(*this);
        placer_->placeIn(area, found);
        return found;
    }
    // With any pair out of order a binary search could miss labels, so every label is tested,
    // still in list order and so in painting order.
    if (disorder_ != 0) {
        for (const Label *label : labels_) {
            if (label->isVisible() && label->pixelRect().intersects(area))
                found.push_back(label);
        }
        return found;
    }
    // Only shown labels are searched: a list narrowed to a few rows keeps
    // thousands of hidden ones among them. One pixel of slack covers rounding
    // between twips and pixels.
    const float top = pixelsToTwips(area.top() - 1) - tallestLabel_;
    const float bottom = pixelsToTwips(area.bottom() + 2);
    const std::vector<int> &shown = shownPlaces();
    const auto topOf = [this](int place) { return labels_[std::size_t(place)]->topTwips(); };
    const auto first = std::lower_bound(shown.begin(), shown.end(), top,
                                        [&](int place, float t) { return topOf(place) < t; });
    const auto last = std::lower_bound(first, shown.end(), bottom,
                                       [&](int place, float b) { return topOf(place) < b; });
    for (auto it = first; it != last; ++it) {
        const Label *label = labels_[std::size_t(*it)];
        if (label->pixelRect().intersects(area))
            found.push_back(label);
    }
    return found;
}

void LabelHost::paintLabels(QPainter &painter, const QRect &exposedSurfaceRect) const
{
    const QPoint origin = contentOrigin();
    const QFont font = hostFont();
    const QPalette &palette = surface_->palette();
    for (const Label *label : labelsIn(exposedSurfaceRect.translated(-origin))) {
        const QRect rect = label->pixelRect().translated(origin);
        painter.save();
        // Intersecting keeps whatever clip the painter already has, and the save and restore
        // around it stop one label's clip from narrowing the next one's.
        painter.setClipRect(rect, Qt::IntersectClip);
        label->paint(painter, rect, font, palette);
        painter.restore();
        ++paintedLabels_;
    }
}

void LabelHost::sortLabelsByTop()
{
    if (disorder_ == 0)
        return;
    // The sort is stable so that labels with equal tops keep their relative order, and with it
    // their painting order and their order within a line. Each label must then be told its new
    // place, since removal and moves look it up by that index.
    std::stable_sort(labels_.begin(), labels_.end(),
                     [](const Label *a, const Label *b) { return a->topTwips() < b->topTwips(); });
    for (int i = 0; i < int(labels_.size()); ++i)
        labels_[std::size_t(i)]->setPlace(PlaceKey(), this, i);
    disorder_ = 0;
    shownPlacesValid_ = false;
    shownItemsValid_ = false;
    surface_->update();
}

void LabelHost::reorderLabels(std::vector<Label *> order)
{
    labels_ = std::move(order);
    for (int i = 0; i < int(labels_.size()); ++i)
        labels_[std::size_t(i)]->setPlace(PlaceKey(), this, i);
    countDisorder();
    shownPlacesValid_ = false;
    shownItemsValid_ = false;
    surface_->update();
}

void LabelHost::setPlacer(LabelPlacer *placer)
{
    if (placer == placer_)
        return;
    placer_ = placer;
    // Must follow the assignment above: the count is zero under a placer, and is taken afresh from
    // the labels' own tops when the placer is taken back.
    countDisorder();
    placementChanged();
}

void LabelHost::placementChanged()
{
    shownPlacesValid_ = false;
    shownItemsValid_ = false;
    surface_->update();
}

const Label &LabelHost::placed(int place) const
{
    if (placer_) {
        const Placing placing(*this);
        placer_->place(place);
    }
    return *labels_[std::size_t(place)];
}

namespace {

// QRect's own operators are out of line, and a handler asks this of every row.
bool overlaps(const QRect &a, const QRect &b)
{
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() &&
           b.top() <= a.bottom();
}

} // namespace

LabelHost::Batch::Batch(LabelHost &host) : host_(host)
{
    // Batches nest: only the outermost one records what is on screen and starts an empty dirty
    // area, and only its end repaints.
    if (host_.batchDepth_++ == 0) {
        host_.batchExposed_ = host_.exposedContent();
        host_.batchDirty_ = QRect();
    }
}

LabelHost::Batch::~Batch()
{
    if (--host_.batchDepth_ == 0 && !host_.batchDirty_.isEmpty())
        host_.surface_->update(host_.batchDirty_.translated(host_.contentOrigin()));
}

LabelHost::Rearrangement::Rearrangement(LabelHost &host) : host_(host)
{
    host_.rearranging_ = true;
    host_.rearranged_ = false;
}

LabelHost::Rearrangement::~Rearrangement()
{
    host_.rearranging_ = false;
    if (!host_.rearranged_)
        return;
    // The order of the tops is counted once, after every move, rather than
    // around each label as it moves: one pass, where tens of thousands of moves
    // each read their neighbours.
    if (host_.movedWhileRearranging_ && !host_.placer_) {
        host_.movedWhileRearranging_ = false;
        int disorder = 0;
        for (int i = 0; i + 1 < int(host_.labels_.size()); ++i)
            disorder += int(host_.pairDisordered(i));
        host_.disorder_ = disorder;
    }
    host_.surface_->update();
}

void LabelHost::labelChanged(const Label &label, const QRect &oldRect, bool wasVisible)
{
    const QRect exposed = batchDepth_ ? batchExposed_ : exposedContent();
    if (exposed.isEmpty())
        return;
    // A cheap test first, so that a label off screen both before and after costs no rectangle
    // arithmetic. A hidden state counts as off screen wherever the rectangle lies.
    if (!(wasVisible && overlaps(oldRect, exposed)) &&
        !(label.isVisible() && overlaps(label.pixelRect(), exposed)))
        return;
    QRect dirty;
    if (wasVisible)
        dirty = oldRect & exposed;
    if (label.isVisible())
        dirty |= label.pixelRect() & exposed;
    if (dirty.isEmpty())
        return;
    if (batchDepth_)
        batchDirty_ |= dirty;
    else
        surface_->update(dirty.translated(contentOrigin()));
}

void LabelHost::setFocusLabels(const Label *focus, const Label *partner)
{
    // Read before the labels are replaced, as the old frame has to be repainted as well as the new
    // one.
    const QRect before = focusFrame();
    if (focus != focusLabels_[0])
        focusNews_.clear();
    focusLabels_[0] = focus;
    focusLabels_[1] = focus ? partner : nullptr;
    const QRect after = focusFrame();
    if (before != after) {
        surface_->update(before.translated(contentOrigin()));
        surface_->update(after.translated(contentOrigin()));
    }
}

QRect LabelHost::focusFrame() const
{
    QRect frame;
    for (const Label *label : focusLabels_) {
        // Under a placer, a label's rectangle and visibility are current only once it has been put
        // in place. The container check keeps an index from another host from being used here.
        if (label && placer_ && label->container() == this)
            placed(label->hostIndex());
        if (label && label->isVisible())
            frame |= label->pixelRect();
    }
    return frame;
}

void LabelHost::releaseLabels()
{
    focusLabels_[0] = focusLabels_[1] = nullptr;
    // Each label is detached so that none still names this host as its container or carries an old
    // index.
    for (Label *label : labels_)
        label->setPlace(PlaceKey(), nullptr, -1);
    labels_.clear();
    disorder_ = 0;
    shownPlacesValid_ = false;
    shownItemsValid_ = false;
}

// Labels left to a placer may lie anywhere until it puts them in place, and
// only it is searched.
void LabelHost::countDisorder()
{
    disorder_ = 0;
    if (placer_)
        return;
    for (int i = 0; i + 1 < int(labels_.size()); ++i)
        disorder_ += int(pairDisordered(i));
}

bool LabelHost::pairDisordered(int index) const
{
    // The range check lets callers ask about the pair before the first label or after the last,
    // which simply counts as in order.
    return index >= 0 && index + 1 < int(labels_.size()) &&
           labels_[index]->topTwips() > labels_[index + 1]->topTwips();
}

int LabelHost::disorderAround(int index) const
{
    return int(pairDisordered(index - 1)) + int(pairDisordered(index));
}

void LabelHost::addLabel(LabelKey, Label *label)
{
    const int index = int(labels_.size());
    label->setPlace(PlaceKey(), this, index);
    labels_.push_back(label);
    // The new label goes last, so only the pair it forms with the former last label can add to the
    // count.
    if (!placer_)
        disorder_ += int(pairDisordered(index - 1));
    shownPlacesValid_ = false;
    shownItemsValid_ = false;
    tallestLabel_ = std::max(tallestLabel_, label->heightTwips());
}

void LabelHost::removeLabel(LabelKey, Label *label)
{
    const int index = label->hostIndex();
    if (!placer_)
        disorder_ -= disorderAround(index);
    labels_.erase(labels_.begin() + index);
    for (int i = index; i < int(labels_.size()); ++i)
        labels_[i]->setPlace(PlaceKey(), this, i);
    // The labels on either side of the gap are now neighbours.
    if (!placer_)
        disorder_ += int(pairDisordered(index - 1));
    label->setPlace(PlaceKey(), nullptr, -1);
    shownPlacesValid_ = false;
    shownItemsValid_ = false;
    if (focusLabels_[0] == label || focusLabels_[1] == label)
        focusLabels_[0] = focusLabels_[1] = nullptr;
}

void LabelHost::beginMove(LabelKey, const Label &label)
{
    if (placing_ || placer_) {
        rearranged_ = rearranged_ || rearranging_;
        return;
    }
    if (rearranging_) {
        rearranged_ = true;
        // The count is left alone here and in endMove, and is stale until the Rearrangement ends
        // and recounts it.
        movedWhileRearranging_ = true;
        return;
    }
    // Takes off the label's pairs at its old top; endMove adds them back at the new one. The two
    // calls must therefore bracket the change, with no change of order between them.
    disorder_ -= disorderAround(label.hostIndex());
}

void LabelHost::endMove(LabelKey, const Label &label)
{
    // Updated even under a placer, so the value still covers every label if the placer is taken
    // back. It never shrinks; a value that is too large only makes the search in labelsIn start
    // earlier.
    tallestLabel_ = std::max(tallestLabel_, label.heightTwips());
    if (placing_ || placer_)
        return;
    // A label that moves may leave its line or join another.
    shownItemsValid_ = false;
    if (!rearranging_)
        disorder_ += disorderAround(label.hostIndex());
}

} // namespace platform
