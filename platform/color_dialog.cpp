/*
 * Keeps one colour and lets the user change it through a modal picker. The stored value is
 * resolved against the parent's palette, offered as the starting choice, and replaced only by a
 * valid answer. One chooser, shared by all dialogs, can stand in for the real picker.
 */
#include "platform/color_dialog.h"

#include "platform/platform_error.h"
#include "platform/window_placement.h"

#include <QColorDialog>
#include <QWidget>

namespace platform {

namespace {

std::optional<QColor> runColorDialog(const QColor &initial, QWidget *parent, const QString &title)
{
    QColorDialog dialog(initial, parent);
    dialog.setObjectName(QStringLiteral("colorDialog"));
    if (!title.isEmpty())
        dialog.setWindowTitle(title);
    dialog.adjustSize();
    placeOver(&dialog, parent ? parent->window() : nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedColor();
}

// A scripted choice from a test, or none for the real dialog.
ColorDialog::Chooser &chooser()
{
    static ColorDialog::Chooser current;
    return current;
}

} // namespace

void ColorDialog::setColor(ColorValue color)
{
    assignColor(color_, color);
}

bool ColorDialog::showColor(QWidget *parent)
{
    const QColor initial = toQColor(color_, parent ? parent->palette() : QPalette());
    const std::optional<QColor> chosen =
        chooser() ? chooser()(initial, parent) : runColorDialog(initial, parent, title_);
    // An invalid colour counts as a cancel, so color_ keeps its old value and the caller sees
    // false.
    if (!chosen || !chosen->isValid())
        return false;
    color_ = fromQColor(*chosen);
    return true;
}

void ColorDialog::setChooser(Chooser newChooser)
{
    chooser() = std::move(newChooser);
}

} // namespace platform
