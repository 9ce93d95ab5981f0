#pragma once

#include "platform/control.h"

#include <QScrollBar>

namespace platform {

// `changed` follows every change of the value by arrow, track, keyboard, wheel
// or code, and the end of a thumb drag; `scrolled` follows each step of a drag.
class VScrollBar : public Control<QScrollBar> {
    Q_OBJECT
public:
    explicit VScrollBar(LabelHost *container);
    // The wheel turned over `area` moves this bar, as it does over the bar itself.
    void takeWheelFrom(QWidget *area);

signals:
    void changed();
    void scrolled();

protected:
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void turnWheel(QWheelEvent *event);

    bool movedByDrag_ = false;
    // Steps of fine-grained wheels that do not yet add up to a whole one.
    double wheelSteps_ = 0;
};

} // namespace platform
