#pragma once

#include "platform/form.h"

namespace windows {

// Covers the start-up while the font rows are built.
class FrmGlyphoraSplash : public platform::Form {
    Q_OBJECT
public:
    FrmGlyphoraSplash();

    platform::Label *Label1;
};

} // namespace windows
