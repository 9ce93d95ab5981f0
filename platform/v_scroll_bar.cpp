#include "platform/v_scroll_bar.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionSlider>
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

// A notch moves the desktop's usual number of lines over the panel as over the
// bar, and the steps of fine-grained wheels add up until they make a whole one.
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

// Most styles give a scroll bar no focus frame, and then nothing shows where
// Page Up and Page Down will go: a frame in the highlight colour goes round
// the thumb, however the focus came.
void VScrollBar::paintEvent(QPaintEvent *event)
{
    Control::paintEvent(event);
    if (!hasFocus())
        return;
    QStyleOptionSlider slider;
    initStyleOption(&slider);
    const QRect thumb =
        style()->subControlRect(QStyle::CC_ScrollBar, &slider, QStyle::SC_ScrollBarSlider, this);
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 1));
    painter.drawRect(thumb.adjusted(2, 2, -3, -3));
}

} // namespace platform
