#pragma once

#include "platform/color_value.h"
#include "platform/control.h"
#include "platform/label_host.h"

#include <QWidget>
#include <optional>

namespace platform {

// A picture box holds labels and other controls and clips them. Its widget
// covers only the part that its container shows, so a panel far taller than
// the screen costs no more than the visible part, and moving it scrolls pixels
// instead of repainting them.
class PictureBox : public Control<QWidget>, public LabelHost {
    Q_OBJECT
public:
    explicit PictureBox(LabelHost *container);

    ColorValue backColor() const { return backColor_; }
    void setBackColor(ColorValue color);
    ColorValue foreColor() const { return foreColor_; }
    void setForeColor(ColorValue color);
    bool hasBorder() const { return border_; }
    void setBorder(bool border);

    // Leaves the top `pixels` of the box to widgets laid over it: the controls it
    // holds are clipped below them, so scrolling one can still move its pixels.
    // They take the new clip the next time they are placed.
    void setTopInset(int pixels) { topInset_ = pixels; }
    // The same at the foot, for a strip laid along the bottom.
    void setBottomInset(int pixels) { bottomInset_ = pixels; }

    QPoint contentOrigin() const override { return origin_; }
    std::optional<QRect> clipArea() const override;

protected:
    void layoutInContainer() override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    int borderWidth() const { return border_ ? 1 : 0; }

    ColorValue backColor_ = kSystemWindowBackground;
    ColorValue foreColor_ = kSystemWindowText;
    bool border_ = false;
    int topInset_ = 0;
    int bottomInset_ = 0;
    // Where the panel's own top-left corner lies on the widget: negative once
    // it reaches beyond its container.
    QPoint panelOffset_;
    QSize panelSize_;
    QPoint origin_;
};

} // namespace platform
