#include "rows/font_rows.h"

#include "model/sample_state.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/picture_box.h"
#include "platform/text_box.h"
#include "platform/v_scroll_bar.h"
#include "rows/find_field.h"
#include "rows/scroller.h"
#include "rows/show_only_bar.h"
#include "typeset/family_facts.h"
#include "typeset/sample_painter.h"

#include <QAccessible>
#include <QFontDatabase>
#include <QLabel>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace rows {

void FontRows::showOnly()
{
    captureRows();
    showOnlyBar_->setScriptCounts(filter_->scriptCounts());
    showOnlyBar_->setOpen(true);
    updateShowOnlyBar();
    showOnlyBar_->focusFirst();
}

// The rows are read once, the first time anything narrows or resizes them; the
// facts of each family are read as the conditions ask for them.
void FontRows::captureLayout()
{
    if (!builtRows_.empty() || builtSlots_ > 0)
        return;
    const float describedPitch = (*lblFontItem)[0].heightTwips();
    const int last = lstFonts->listCount();
    for (int r = 1; r <= last; ++r) {
        platform::Label *tag = lblFontLabel->exists(r) ? &(*lblFontLabel)[r] : nullptr;
        platform::Label *sample = lblFontItem->exists(r) ? &(*lblFontItem)[r] : nullptr;
        if (!tag && !sample)
            continue;
        const platform::Label &any = tag ? *tag : *sample;
        const int slot = describedPitch > 0 ? int(std::lround(any.topTwips() / describedPitch)) : 0;
        builtRows_.push_back(
            {r - 1, tag, sample, slot, any.isVisible(), any.topTwips(), any.isVisible()});
    }
    builtSlots_ =
        describedPitch > 0 ? int(std::lround(picHolder->heightTwips() / describedPitch)) : 0;
    shown_.assign(builtRows_.size(), true);
    for (std::size_t i = 0; i < builtRows_.size(); ++i)
        shownRows_.push_back(int(i));
}

void FontRows::captureRows()
{
    captureLayout();
    if (filter_)
        return;
    std::vector<RowFilter::Row> rows;
    rows.reserve(builtRows_.size());
    for (const BuiltRow &row : builtRows_)
        rows.push_back({row.tag ? row.tag->caption() : QString(), -1});
    const platform::Label &sampleTemplate = (*lblFontItem)[0];
    const double pixelSize = sampleTemplate.font().pointSizeF() * picHolder->logicalDpiY() / 72.0 *
                             picHolder->devicePixelRatioF();
    facts_ = std::make_unique<typeset::FamilyFacts>(engine_.sharedFamilies(), pixelSize);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (const platform::Label *sample = builtRows_[i].sample)
            rows[i].family = facts_->find(sample->fontName());
    }
    filter_ = std::make_unique<RowFilter>(*facts_, std::move(rows));
}

Conditions FontRows::conditions() const
{
    Conditions c = showOnlyBar_->conditions();
    if (findField_->narrows())
        c.nameContains = findField_->text();
    return c;
}

void FontRows::sampleChanged()
{
    if (applied_.drawsSample)
        narrow();
}

void FontRows::styleChanged()
{
    if (applied_.drawsSample || applied_.colour || applied_.hasFeatures)
        narrow();
}

void FontRows::showAll()
{
    showOnlyBar_->clear();
    findField_->setNarrows(false);
    if (!findField_->isHidden())
        findFont();
    narrow();
    // The thin strip's button goes with it.
    if (!showOnlyBar_->isOpen())
        txtPreviewtext->setFocus(Qt::OtherFocusReason);
}

void FontRows::onShowOnlyEscaped()
{
    if (conditions().any()) {
        showAll();
        return;
    }
    showOnlyBar_->setOpen(false);
    updateShowOnlyBar();
    txtPreviewtext->setFocus(Qt::OtherFocusReason);
}

// A script puts its own sample in the text box, unless the user has typed one.
void FontRows::onShowOnlyChanged()
{
    const int script = showOnlyBar_->conditions().script;
    if (script != script_) {
        script_ = script;
        const QString text = sample_.text();
        if (text == startupSample_ || (!scriptSample_.isEmpty() && text == scriptSample_)) {
            scriptSample_ =
                script < 0
                    ? QString()
                    : QFontDatabase::writingSystemSample(QFontDatabase::WritingSystem(script));
            // The sample's change retexts the rows and narrows them again.
            sample_.setText(script < 0 ? startupSample_ : scriptSample_);
        }
    }
    narrow();
}

void FontRows::narrow()
{
    captureRows();
    const Conditions wanted = conditions();
    if (wanted.drawsSample)
        filter_->setSample(sample_.text());
    filter_->setStyle(sample_.bold(), sample_.italic());
    const bool asBuilt = !wanted.any();
    std::vector<bool> shown =
        asBuilt ? std::vector<bool>(builtRows_.size(), true) : filter_->evaluate(wanted);
    narrowToShortlist(wanted.shortlisted, shown);
    featuresPending_.clear();
    if (wanted.hasFeatures) {
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (!shown[i])
                continue;
            const std::optional<bool> has = hasFeaturesSet(i);
            // Not known yet: it is read soon, and shows then if it has them.
            if (!has)
                featuresPending_.push_back(i);
            shown[i] = has.value_or(false);
        }
    }
    if (featuresPending_.empty())
        featuresTimer_.stop();
    else if (!featuresTimer_.isActive())
        featuresTimer_.start();
    applied_ = wanted;
    // Most keystrokes keep the same rows: then nothing moves.
    if (shown == shown_ && asBuilt == asBuilt_) {
        updateShowOnlyBar();
        return;
    }
    const int top = topRow();
    layOutRows(std::move(shown), asBuilt);
    // The row at the top stays there, or the nearest one before it that still shows.
    int keep = top;
    while (keep >= 0 && !shown_[std::size_t(keep)])
        --keep;
    scrollToRow(keep);
    keepCurrentRowShown();
    updateShowOnlyBar();
    QAccessibleEvent event(picHolder, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&event);
}

// Hidden rows stay where they are as long as the panel's labels keep the order
// of their tops, so painting still finds them by binary search; one out of
// order moves to the top of the next shown row. Rows past the last shown one
// never need to move.
void FontRows::layOutRows(std::vector<bool> shown, bool asBuilt, bool resized)
{
    const float pitch = pitchTwips();
    const std::size_t lastShown =
        std::find(shown.rbegin(), shown.rend(), true).base() - shown.begin();
    shownRows_.clear();
    {
        platform::LabelHost::Rearrangement rearrangement(*picHolder);
        float lowest = 0;
        for (std::size_t i = 0; i < builtRows_.size(); ++i) {
            BuiltRow &row = builtRows_[i];
            const float next = float(shownRows_.size()) * pitch;
            float top = asBuilt ? float(row.slot) * pitch : next;
            bool visible = asBuilt ? row.visible : bool(shown[i]);
            if (!asBuilt && !visible) {
                const float highest = i < lastShown ? next : std::numeric_limits<float>::max();
                top = std::clamp(row.nowTop, lowest, highest);
            }
            lowest = top;
            if (top != row.nowTop || visible != row.nowVisible || resized) {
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
                row.nowTop = top;
                row.nowVisible = visible;
            }
            if (shown[i])
                shownRows_.push_back(int(i));
        }
    }
    shown_ = std::move(shown);
    asBuilt_ = asBuilt;
    const int count = int(shownRows_.size());
    picHolder->setHeightTwips(pitch * float(asBuilt ? builtSlots_ : count));
    VScroll->setMaximum(std::max(100, asBuilt ? lstFonts->listCount() : count));
    fitScrollPage();
}

// Found from the layout the rows were given, without reading every label. The
// bar stops only at whole steps, and scrollRowToTop leaves a row at or just
// below the edge: taking the row the edge cuts through instead crept up a row
// at each change.
int FontRows::topRow() const
{
    const double offset = scroller_->seenTwips() - 1e-3;
    if (!asBuilt_) {
        const float pitch = pitchTwips();
        if (shownRows_.empty() || pitch <= 0)
            return -1;
        const double place = std::ceil(std::max(0.0, offset / pitch));
        return shownRows_[std::min(std::size_t(place), shownRows_.size() - 1)];
    }
    const float pitch = pitchTwips();
    auto at = std::lower_bound(
        builtRows_.begin(), builtRows_.end(), offset,
        [pitch](const BuiltRow &row, double edge) { return float(row.slot) * pitch < edge; });
    while (at != builtRows_.end() && !at->visible)
        ++at;
    if (at != builtRows_.end())
        return int(at - builtRows_.begin());
    // No row's top shows: the last shown one.
    while (at != builtRows_.begin() && !(at - 1)->visible)
        --at;
    return int(at - builtRows_.begin()) - 1;
}

void FontRows::scrollToRow(int row)
{
    if (row < 0) {
        VScroll->setValue(0);
    } else {
        const BuiltRow &built = builtRows_[std::size_t(row)];
        scroller_->scrollRowToTop((built.tag ? built.tag : built.sample)->topTwips());
    }
    adjustScrolls();
}

void FontRows::updateShowOnlyBar()
{
    const bool narrowed = applied_.any();
    showOnlyBar_->setCount(int(shownRows_.size()), int(builtRows_.size()),
                           int(featuresPending_.size()));
    showOnlyBar_->setVisible(showOnlyBar_->isOpen() || narrowed);
    noMatch_->setVisible(narrowed && shownRows_.empty());
    scroller_->layOutStrips();
}

} // namespace rows
