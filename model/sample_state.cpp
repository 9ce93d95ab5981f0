/*
 * Holds the sample's settings and tells listeners when one changes. Each setter returns early on
 * an equal value, so a listener that writes the same value back starts no loop, and otherwise
 * stores before it emits, so a slot that calls the getter sees the new value. stepSize() goes
 * through setSize(), which alone limits and stores the size.
 */
#include "model/sample_state.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace model {

namespace {

constexpr std::array kSizeSteps{6.0,  7.0,  8.0,  9.0,  10.0, 11.0, 12.0, 14.0, 16.0, 18.0,
                                20.0, 24.0, 28.0, 32.0, 36.0, 48.0, 60.0, 72.0, 96.0};
static_assert(kSizeSteps.front() == SampleState::kSmallestSize &&
              kSizeSteps.back() == SampleState::kLargestSize);

} // namespace

std::span<const double> SampleState::sizeSteps()
{
    return kSizeSteps;
}

SampleState::SampleState(QObject *parent) : QObject(parent) {}

typeset::TypeSettings SampleState::settingsToDraw() const
{
    typeset::TypeSettings settings = typeSettings_;
    // Set on a copy, so the user's own settings keep their flag and no change is signalled.
    settings.opticalSizeFollows = size_ != kStartupSize;
    return settings;
}

void SampleState::setText(const QString &text)
{
    if (text == text_)
        return;
    text_ = text;
    emit textChanged(text_);
}

void SampleState::setBold(bool on)
{
    if (on == bold_)
        return;
    bold_ = on;
    emit boldChanged(on);
}

void SampleState::setItalic(bool on)
{
    if (on == italic_)
        return;
    italic_ = on;
    emit italicChanged(on);
}

void SampleState::setUnderline(bool on)
{
    if (on == underline_)
        return;
    underline_ = on;
    emit underlineChanged(on);
}

void SampleState::setForeColour(Colour colour)
{
    if (colour == foreColour_)
        return;
    foreColour_ = colour;
    emit foreColourChanged(colour);
}

void SampleState::setBackColour(Colour colour)
{
    if (colour == backColour_)
        return;
    backColour_ = colour;
    emit backColourChanged(colour);
}

bool SampleState::setSize(double points)
{
    // NaN would pass through clamp() and compare unequal to any size; infinities are refused too,
    // not clamped.
    if (!std::isfinite(points))
        return false;
    points = std::clamp(points, kSmallestSize, kLargestSize);
    if (points == size_)
        return false;
    size_ = points;
    emit sizeChanged(points);
    return true;
}

bool SampleState::stepSize(int direction)
{
    if (direction == 0)
        return setSize(kStartupSize);
    if (direction > 0) {
        // Finds the first step strictly larger, so 12 and 13 both go to 14.
        const auto above = std::upper_bound(kSizeSteps.begin(), kSizeSteps.end(), size_);
        return setSize(above == kSizeSteps.end() ? kSizeSteps.back() : *above);
    }
    // Finds the first step not smaller; the one before it is strictly smaller, so 12 goes to 11
    // and 13 to 12.
    const auto below = std::lower_bound(kSizeSteps.begin(), kSizeSteps.end(), size_);
    return setSize(below == kSizeSteps.begin() ? kSizeSteps.front() : *(below - 1));
}

void SampleState::setTypeSettings(const typeset::TypeSettings &settings)
{
    if (settings == typeSettings_)
        return;
    typeSettings_ = settings;
    emit typeSettingsChanged();
}

} // namespace model
