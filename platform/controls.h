#pragma once

#include "platform/control_array.h"
#include "platform/label.h"
#include "platform/platform_error.h"
#include "platform/window_description.h"

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <vector>

class QWidget;

namespace platform {

class ColorDialog;
class LabelHost;

// The controls of one window, by name. Labels are owned here; widgets belong
// to the window.
class Controls {
public:
    Controls();
    ~Controls();
    Controls(const Controls &) = delete;
    Controls &operator=(const Controls &) = delete;

    // Creates every control in the given order and chains the tab order.
    void build(LabelHost &window, std::span<const ControlDescription> description);
    // Places every control again across its container, as the window's
    // direction says: right to left, from the right edge.
    void placeAcross();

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
    void add(LabelHost &window, const ControlDescription &description);

    std::vector<LabelHost *> hosts_;
    std::map<QString, QWidget *> widgets_;
    std::map<QString, std::unique_ptr<ColorDialog>> dialogs_;
    std::map<QString, std::unique_ptr<ControlArray<Label>>> labelArrays_;
    std::map<QString, std::unique_ptr<Label>> labels_;
    // Each control's own placing, in the order they were made: a box before
    // what it holds.
    std::vector<std::function<void()>> placements_;
};

} // namespace platform
