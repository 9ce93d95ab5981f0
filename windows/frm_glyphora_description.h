/*
 * Declares the main window's client size, in twips, and its table of fourteen controls.
 */
#pragma once

#include "platform/window_description.h"

#include <array>

namespace windows {

inline constexpr float kFrmGlyphoraClientWidth = 8640;
inline constexpr float kFrmGlyphoraClientHeight = 5775;

extern const std::array<platform::ControlDescription, 14> kFrmGlyphoraControls;

} // namespace windows
