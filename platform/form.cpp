#include "platform/form.h"

#include "platform/label_accessibility.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

namespace platform {

Form::Form(QWidget *parent, Qt::WindowFlags flags) : QWidget(parent, flags), LabelHost(this)
{
    setAutoFillBackground(true);
    // Labels have no widgets of their own, so only the window can show them to a screen reader.
    installLabelAccessibility();
}

void Form::setClientSizeTwips(float width, float height)
{
    resize(twipsToPixels(width), twipsToPixels(height));
}

void Form::centreOnScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

void Form::showForm()
{
    show();
}

void Form::hideForm()
{
    hide();
}

// Qt mirrors what its layouts place; the controls placed by the description
// are placed again when the direction changes.
void Form::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LayoutDirectionChange)
        controls_.placeAcross();
    QWidget::changeEvent(event);
}

// Right to left, the controls keep to the right edge wherever it goes.
void Form::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (layoutDirection() == Qt::RightToLeft)
        controls_.placeAcross();
}

void Form::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    paintLabels(painter, event->rect());
}

} // namespace platform
