#include "rows/font_rows.h"

#include "platform/label.h"
#include "platform/picture_box.h"
#include "platform/v_scroll_bar.h"

#include <QKeyEvent>
#include <algorithm>
#include <cmath>

namespace rows {

// The bar's value is a share of the panel's height, one step per row once
// there are more than 100 rows. The panel stops where its last row meets the
// viewport's foot, so the far end of the bar shows the last rows, not nothing;
// stopping keeps every step the size it was, where spreading the range over the
// shorter travel would make a row's step less than a row. Strips open over the
// rows push them down by their height.
void FontRows::adjustScrolls()
{
    const float height = picHolder->heightTwips();
    const float value = float(VScroll->value());
    const double maximum = VScroll->maximum();
    const double travel = travelTwips();
    // Multiply, then divide, and round to single precision once, on storing. A
    // double holds the product exactly, and its quotient lies too far from any
    // single-precision tie for the second rounding to change the result.
    const float top =
        float(stripTwips() - std::min((double(value) * double(height)) / maximum, travel));
    picHolder->setTopTwips(top == 0 ? 0.0f : top);
}

// A page is as many steps as move the panel by the viewport's height, so a
// click on the track or Page Down shows the next screenful and skips no row.
void FontRows::fitScrollPage()
{
    const double step = stepTwips();
    VScroll->setPageStep(step > 0 ? std::max(1, int(viewportTwips() / step)) : 1);
}

// How far one step of the bar moves the panel.
double FontRows::stepTwips() const
{
    return double(picHolder->heightTwips()) / VScroll->maximum();
}

// How far the panel moves before its last row meets the viewport's foot. The rows
// start below the panel's top border.
double FontRows::travelTwips() const
{
    const double border = picHolder->hasBorder() ? platform::pixelsToTwips(1) : 0;
    return std::max(0.0, double(picHolder->heightTwips()) + border - viewportTwips());
}

double FontRows::viewportTwips() const
{
    return std::max(0.0,
                    platform::pixelsToTwips(picMainHolder->clipArea()->height()) - stripTwips());
}

bool FontRows::scrollByKey(const QKeyEvent &key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const bool plain = modifiers == Qt::NoModifier;
    const bool control = modifiers == Qt::ControlModifier;
    QAbstractSlider::SliderAction action = QAbstractSlider::SliderNoAction;
    if (plain && key.key() == Qt::Key_Up)
        action = QAbstractSlider::SliderSingleStepSub;
    else if (plain && key.key() == Qt::Key_Down)
        action = QAbstractSlider::SliderSingleStepAdd;
    else if (plain && key.key() == Qt::Key_PageUp)
        action = QAbstractSlider::SliderPageStepSub;
    else if (plain && key.key() == Qt::Key_PageDown)
        action = QAbstractSlider::SliderPageStepAdd;
    else if (control && key.key() == Qt::Key_Home)
        action = QAbstractSlider::SliderToMinimum;
    else if (control && key.key() == Qt::Key_End)
        return scrollLastRowIntoView(), true;
    if (action == QAbstractSlider::SliderNoAction)
        return false;
    VScroll->triggerAction(action);
    return true;
}

// The first value at which the last row shows whole, at the foot of the
// viewport; the values past it show the same.
void FontRows::scrollLastRowIntoView()
{
    if (picHolder->heightTwips() <= 0)
        return;
    const int value = int(std::ceil(travelTwips() / stepTwips() - 1e-9));
    VScroll->setValue(std::clamp(value, 0, VScroll->maximum()));
}

// The largest value whose top leaves the tag wholly in view: with more than 100
// rows that is the row's own step.
void FontRows::scrollRowToTop(const platform::Label &tag)
{
    if (picHolder->heightTwips() <= 0)
        return;
    const double steps = double(tag.topTwips()) / stepTwips();
    VScroll->setValue(std::min(VScroll->maximum(), int(std::floor(steps + 1e-9))));
}

} // namespace rows
