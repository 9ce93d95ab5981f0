#pragma once

#include "platform/form.h"
#include "platform/window_description.h"

#include <array>

namespace windows {

extern const std::array<platform::ControlDescription, 1> kFrmGlyphoraSplashControls;

// Covers the start-up while the font rows are built.
class FrmGlyphoraSplash : public platform::Form {
    Q_OBJECT
public:
    FrmGlyphoraSplash();

    platform::Label *Label1;
};

} // namespace windows
