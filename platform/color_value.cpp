/*
 * Checks colour values and converts them to and from QColor. System colours are resolved against a
 * palette on the way out, but fromQColor() makes only plain values, so a round trip loses the
 * system number.
 */
#include "platform/color_value.h"

#include "platform/platform_error.h"

namespace platform {

namespace {
constexpr ColorValue kSystemFlag = 0x80000000;

bool isSystemColor(ColorValue value)
{
    return (value & kSystemFlag) != 0;
}
} // namespace

bool isValidColorValue(ColorValue value)
{
    // Only these two system colours have a palette match below.
    if (isSystemColor(value))
        return value == kSystemWindowBackground || value == kSystemWindowText;
    return value <= 0x00FFFFFF;
}

void assignColor(ColorValue &field, ColorValue value)
{
    if (!isValidColorValue(value))
        throw PlatformError("invalid colour value");
    field = value;
}

QColor toQColor(ColorValue value, const QPalette &palette)
{
    if (value == kSystemWindowBackground)
        return palette.color(QPalette::Base);
    if (value == kSystemWindowText)
        return palette.color(QPalette::Text);
    // Red is the low byte: 0x000080FF gives red 255, green 128, blue 0.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

ColorValue fromQColor(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return static_cast<ColorValue>(rgb.red()) | static_cast<ColorValue>(rgb.green()) << 8 |
           static_cast<ColorValue>(rgb.blue()) << 16;
}

} // namespace platform
