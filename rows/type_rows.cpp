#include "rows/font_rows.h"

#include "model/sample_state.h"
#include "platform/label.h"
#include "platform/picture_box.h"
#include "platform/text_box.h"
#include "platform/v_scroll_bar.h"
#include "typeset/sample_painter.h"
#include "typeset/type_settings.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLocale>
#include <algorithm>
#include <array>
#include <cmath>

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

// While the features are read in the background, each turn takes at most this long.
constexpr int kReadingMilliseconds = 8;

} // namespace

float FontRows::pitchTwips() const
{
    return std::max((*lblFontItem)[0].heightTwips(), lineTwips(laidSize_));
}

void FontRows::sizeChanged()
{
    captureLayout();
    const float before = pitchTwips();
    const int top = topRow();
    laidSize_ = sample_.size();
    samplePainter_.setPointSize(laidSize_ == model::SampleState::kStartupSize ? 0 : laidSize_);
    if (pitchTwips() != before) {
        layOutRows(shown_, asBuilt_, true);
        scrollToRow(top);
    }
    typeSettingsChanged();
    repaintSamples();
}

void FontRows::showSize()
{
    txtPreviewtext->setAccessibleDescription(
        QLabel::tr("Sample size %1 pt").arg(QLocale().toString(sample_.size())));
    flashSize();
}

// The engine draws with the settings as they are, and with optical size following
// the sample's size once that is not the start-up one.
void FontRows::typeSettingsChanged()
{
    typeset::TypeSettings settings = sample_.settingsToDraw();
    if (settings == engine_.typeSettings())
        return;
    engine_.setTypeSettings(std::move(settings));
    repaintSamples();
    if (applied_.hasFeatures)
        narrow();
}

// Only the samples in view are drawn again, not their tags; the others take the
// settings when they come into view.
void FontRows::repaintSamples()
{
    platform::LabelHost::Batch batch(*picHolder);
    const QString sampleName = (*lblFontItem)[0].name();
    for (const platform::Label *label : picHolder->labelsIn(picHolder->exposedContent())) {
        if (label->name() == sampleName)
            picHolder->labelChanged(*label, label->pixelRect(), label->isVisible());
    }
}

// For a moment, over the middle of the rows, where the user is looking.
void FontRows::flashSize()
{
    // Half again the interface font, as the desktop has it now.
    QFont large = window_->font();
    if (large.pointSizeF() > 0)
        large.setPointSizeF(large.pointSizeF() * 1.5);
    else
        large.setPixelSize(large.pixelSize() * 3 / 2);
    sizeFlash_->setFont(large);
    sizeFlash_->setText(QLabel::tr("%1 pt").arg(QLocale().toString(sample_.size())));
    sizeFlash_->adjustSize();
    const QRect viewport = picMainHolder->geometry();
    sizeFlash_->move(viewport.center() - sizeFlash_->rect().center());
    sizeFlash_->raise();
    sizeFlash_->show();
    sizeFlashTimer_.start();
}

std::optional<bool> FontRows::hasFeaturesSet(std::size_t row) const
{
    const typeset::TypeSettings settings = sample_.settingsToDraw();
    if (!settings.turnsFeaturesOn())
        return true;
    const platform::Label *sample = builtRows_[row].sample;
    if (!sample)
        return false;
    const std::optional<typeset::FaceAbilities> abilities =
        engine_.abilities(sample->fontName(), {sample_.bold(), sample_.italic(), false});
    if (!abilities)
        return std::nullopt;
    return typeset::hasFeaturesSet(settings, *abilities);
}

// A few faces a turn, then the rows are narrowed again with what was found.
void FontRows::readPendingFeatures()
{
    QElapsedTimer clock;
    clock.start();
    std::size_t done = 0;
    bool found = false;
    while (done < featuresPending_.size() && clock.elapsed() < kReadingMilliseconds) {
        const std::size_t row = featuresPending_[done];
        if (const platform::Label *sample = builtRows_[row].sample)
            engine_.readAbilities(sample->fontName(), {sample_.bold(), sample_.italic(), false});
        found = found || hasFeaturesSet(row).value_or(false);
        ++done;
    }
    // The rows are narrowed again only when one of them is to show, or at the
    // end: a turn that found none only shortens the count.
    featuresPending_.erase(featuresPending_.begin(),
                           featuresPending_.begin() + std::ptrdiff_t(done));
    if (found || featuresPending_.empty()) {
        narrow();
        return;
    }
    updateShowOnlyBar();
}

QString FontRows::lackingAt(const QPoint &point) const
{
    const typeset::TypeSettings settings = sample_.settingsToDraw();
    if (!settings.asksAnything())
        return {};
    const QPoint content = point - picHolder->contentOrigin();
    const QString sampleName = (*lblFontItem)[0].name();
    for (const platform::Label *label : picHolder->labelsIn(QRect(content, QSize(1, 1)))) {
        if (label->name() != sampleName || !RowSamplePainter::markRect(label->pixelRect())
                                                .adjusted(-3, -3, 3, 3)
                                                .contains(content))
            continue;
        const std::optional<typeset::FaceAbilities> abilities =
            engine_.abilities(label->fontName(), {sample_.bold(), sample_.italic(), false});
        if (!abilities)
            return {};
        QStringList names;
        for (const typeset::Tag tag : typeset::lacking(settings, *abilities))
            names << typeset::describe(tag);
        if (names.isEmpty())
            return {};
        return QLabel::tr("This face has no %1").arg(QLocale().createSeparatedList(names));
    }
    return {};
}

} // namespace rows
