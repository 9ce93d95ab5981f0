#pragma once

#include "platform/color_value.h"
#include "platform/twips.h"

#include <optional>

namespace platform {

enum class ControlKind {
    CommandButton,
    ColorDialog,
    ListBox,
    CheckBox,
    TextBox,
    PictureBox,
    VScrollBar,
    Label,
};

struct FontDescription {
    const char *face;
    int pointSize;
    int weight;
};

// One control of a window as designed: what it is, where it sits and every
// setting that differs from the default.
struct ControlDescription {
    const char *name;
    ControlKind kind;
    const char *container = nullptr; // the window itself when null
    int index = -1;                  // element of a control array, or -1
    TwipRect geometry{};
    int tabIndex = -1;
    const char *caption = nullptr; // a text box's text; translated in the window's context
    bool visible = true;
    std::optional<ColorValue> backColor{};
    std::optional<ColorValue> foreColor{};
    bool transparent = false;
    bool centred = false;
    bool border = false;
    int max = 32767;
    bool sorted = false;
    std::optional<FontDescription> font{};
};

} // namespace platform
