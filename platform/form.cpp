#include "platform/form.h"

#include "platform/platform_error.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

namespace platform {

Form::Form(QWidget *parent, Qt::WindowFlags flags) : QWidget(parent, flags), LabelHost(this)
{
    setAutoFillBackground(true);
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
    checkOperation("Show");
    show();
}

void Form::hideForm()
{
    checkOperation("Hide");
    hide();
}

void Form::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    paintLabels(painter, event->rect());
}

} // namespace platform
