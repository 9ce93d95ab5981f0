#pragma once

#include "platform/color_value.h"

#include <QColor>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace platform {

// The modal colour picker. It tells an accepted colour from a cancel, so black
// is a colour like any other.
class ColorDialog {
public:
    // Shows a picker that starts on `initial`; returns the accepted colour, or
    // nothing when the user cancels.
    using Chooser = std::function<std::optional<QColor>(const QColor &initial, QWidget *parent)>;

    ColorValue color() const { return color_; }
    void setColor(ColorValue color);

    // What the picker's title bar says it colours.
    void setDialogTitle(const QString &title) { title_ = title; }

    // Opens the picker on the current colour; on OK stores the choice and returns true.
    bool showColor(QWidget *parent);

    // Tests hand in a scripted choice; an empty chooser restores the real dialog.
    static void setChooser(Chooser chooser);

private:
    ColorValue color_ = kBlack;
    QString title_;
};

} // namespace platform
