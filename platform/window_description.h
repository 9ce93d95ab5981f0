#pragma once

#include "platform/color_value.h"
#include "platform/control_array.h"
#include "platform/label.h"
#include "platform/twips.h"

#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class QWidget;

namespace platform {

class ColorDialog;
class Form;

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
    const char *caption = nullptr; // a text box's text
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

// The controls of one window, by name. Labels are owned here; widgets belong
// to the window.
class Controls {
public:
    Controls();
    ~Controls();
    Controls(const Controls &) = delete;
    Controls &operator=(const Controls &) = delete;

    // Creates every control in the given order and chains the tab order.
    void build(Form &window, std::span<const ControlDescription> description);

    template <class T> T *widget(const QString &name) const
    {
        T *found = dynamic_cast<T *>(findWidget(name));
        if (!found)
            throw PlatformError("no such control: " + name.toStdString());
        return found;
    }
    Label &label(const QString &name) const;
    ControlArray<Label> &labelArray(const QString &name) const;
    ColorDialog &colorDialog(const QString &name) const;

private:
    QWidget *findWidget(const QString &name) const;
    void add(Form &window, const ControlDescription &description);

    std::vector<LabelHost *> hosts_;
    std::map<QString, QWidget *> widgets_;
    std::map<QString, std::unique_ptr<ColorDialog>> dialogs_;
    std::map<QString, std::unique_ptr<ControlArray<Label>>> labelArrays_;
    std::map<QString, std::unique_ptr<Label>> labels_;
};

} // namespace platform
