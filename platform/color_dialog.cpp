#include "platform/color_dialog.h"

#include "platform/platform_error.h"

#include <QColorDialog>
#include <QWidget>

namespace platform {

namespace {

std::optional<QColor> runColorDialog(const QColor &initial, QWidget *parent)
{
    QColorDialog dialog(initial, parent);
    dialog.setObjectName(QStringLiteral("colorDialog"));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedColor();
}

ColorDialog::Chooser &chooser()
{
    static ColorDialog::Chooser current = runColorDialog;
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
    const std::optional<QColor> chosen = chooser()(initial, parent);
    if (!chosen || !chosen->isValid())
        return false;
    color_ = fromQColor(*chosen);
    return true;
}

void ColorDialog::setChooser(Chooser newChooser)
{
    chooser() = newChooser ? std::move(newChooser) : Chooser(runColorDialog);
}

} // namespace platform
