#pragma once

#include <QColor>
#include <QPalette>
#include <cstdint>

namespace platform {

// 0x00BBGGRR for a plain colour, or 0x800000nn for system colour number nn.
using ColorValue = std::uint32_t;

inline constexpr ColorValue kSystemWindowBackground = 0x80000005;
inline constexpr ColorValue kSystemWindowText = 0x80000008;
inline constexpr ColorValue kBlack = 0x00000000;
inline constexpr ColorValue kWhite = 0x00FFFFFF;

bool isValidColorValue(ColorValue value);
// Stores `value` in `field`; a value that is no colour throws and leaves the field as it was.
void assignColor(ColorValue &field, ColorValue value);

// System colours follow the palette, so a dark desktop theme stays readable.
QColor toQColor(ColorValue value, const QPalette &palette);
ColorValue fromQColor(const QColor &color);

} // namespace platform
