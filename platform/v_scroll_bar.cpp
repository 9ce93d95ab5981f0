#include "platform/v_scroll_bar.h"

#include <QApplication>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

VScrollBar::VScrollBar(LabelHost *container) : Control(container)
{
    setOrientation(Qt::Vertical);
    // With tracking on, the value follows the thumb, so a drag reads as steps
    // while the thumb is down and as one change when it is let go.
    setTracking(true);
    connect(this, &QAbstractSlider::valueChanged, this, [this] {
        if (isSliderDown()) {
            movedByDrag_ = true;
            emit scrolled();
        } else {
            emit changed();
        }
    });
    connect(this, &QAbstractSlider::sliderReleased, this, [this] {
        if (std::exchange(movedByDrag_, false))
            emit changed();
    });
}

void VScrollBar::takeWheelFrom(QWidget *area)
{
    area->installEventFilter(this);
}

void VScrollBar::wheelEvent(QWheelEvent *event)
{
    turnWheel(event);
}

bool VScrollBar::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Wheel)
        return Control::eventFilter(watched, event);
    turnWheel(static_cast<QWheelEvent *>(event));
    return true;
}

// Qt moves a scroll bar at most one page per notch, and this bar's page is a
// single step; a notch should move the desktop's usual number of lines.
void VScrollBar::turnWheel(QWheelEvent *event)
{
    event->accept();
    const double notches = -event->angleDelta().y() / 120.0;
    if (notches * wheelSteps_ < 0)
        wheelSteps_ = 0;
    wheelSteps_ += notches * QApplication::wheelScrollLines() * singleStep();
    const double steps = std::trunc(wheelSteps_);
    wheelSteps_ -= steps;
    if (steps != 0)
        setValue(int(std::clamp(value() + steps, double(minimum()), double(maximum()))));
}

} // namespace platform
