#include "platform/picture_box.h"

#include "platform/label_accessibility.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace platform {

PictureBox::PictureBox(LabelHost *container) : Control(container), LabelHost(this)
{
    // Everything is painted here, which lets scroll() move pixels instead of repainting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StaticContents);
    setFocusPolicy(Qt::NoFocus);
    // Labels have no widgets of their own, so only the box can show them to a screen reader.
    installLabelAccessibility();
}

void PictureBox::setBackColor(ColorValue color)
{
    assignColor(backColor_, color);
    update();
}

void PictureBox::setForeColor(ColorValue color)
{
    assignColor(foreColor_, color);
    update();
}

void PictureBox::setBorder(bool border)
{
    border_ = border;
    layoutInContainer();
    update();
}

std::optional<QRect> PictureBox::clipArea() const
{
    return rect().adjusted(borderWidth(), borderWidth() + topInset_, -borderWidth(),
                           -borderWidth() - bottomInset_);
}

void PictureBox::layoutInContainer()
{
    const QRect panel = placeOnSurface();
    const std::optional<QRect> clip = container_->clipArea();
    QRect shown = clip ? panel & *clip : panel;
    if (shown.isEmpty())
        shown = QRect(panel.topLeft(), QSize(0, 0));
    const QPoint offset = panel.topLeft() - shown.topLeft();
    const QPoint origin = offset + QPoint(borderWidth(), borderWidth());
    const QPoint delta = origin - origin_;
    const bool slid = isVisible() && panel.size() == panelSize_ && !geometry().isEmpty() &&
                      !shown.isEmpty() && shown.topLeft() == geometry().topLeft();
    panelOffset_ = offset;
    origin_ = origin;
    panelSize_ = panel.size();
    if (slid) {
        // Only the panel moved: the pixels that stay in view move along, and with
        // static contents a change of size repaints just the strip it uncovers.
        if (!delta.isNull())
            scroll(delta.x(), delta.y());
        resize(shown.size());
        return;
    }
    setGeometry(shown);
    update();
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), toQColor(backColor_, palette()));
    if (border_) {
        painter.setPen(palette().color(QPalette::Mid));
        const QRect panel(panelOffset_, geometry_.toPixels().size());
        painter.drawRect(panel.adjusted(0, 0, -1, -1));
    }
    paintLabels(painter, event->rect());
    if (const QRect frame = focusFrame(); hasFocus() && !frame.isEmpty()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        // Styles that keep focus frames for keyboard users draw this one always:
        // the frame is how the current row shows at all.
        option.state |= QStyle::State_KeyboardFocusChange;
        option.rect = frame.translated(origin_);
        option.backgroundColor = toQColor(backColor_, palette());
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

// The focus frame shows only while the box has the keyboard focus.
void PictureBox::focusInEvent(QFocusEvent *event)
{
    update(focusFrame().translated(origin_));
    QWidget::focusInEvent(event);
}

void PictureBox::focusOutEvent(QFocusEvent *event)
{
    update(focusFrame().translated(origin_));
    QWidget::focusOutEvent(event);
}

void PictureBox::changeEvent(QEvent *event)
{
    // System colours follow the palette, so a theme change repaints them.
    if (event->type() == QEvent::PaletteChange)
        update();
    QWidget::changeEvent(event);
}

} // namespace platform
