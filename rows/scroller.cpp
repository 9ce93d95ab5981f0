#include "rows/scroller.h"

#include "platform/picture_box.h"
#include "platform/twips.h"
#include "platform/v_scroll_bar.h"
#include "rows/find_field.h"
#include "rows/show_only_bar.h"

#include <QKeyEvent>
#include <QLabel>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace rows {

Scroller::Scroller(platform::PictureBox *picMainHolder, platform::PictureBox *picHolder,
                   platform::VScrollBar *VScroll, ShowOnlyBar *showOnlyBar, FindField *findField,
                   QLabel *noMatch)
    : picMainHolder_(picMainHolder), picHolder_(picHolder), VScroll_(VScroll),
      showOnlyBar_(showOnlyBar), findField_(findField), noMatch_(noMatch)
{
}

// The bar's value is a share of the panel's height, one step per row once
// there are more than 100 rows. The panel stops where its last row meets the
// viewport's foot, so the far end of the bar shows the last rows, not nothing;
// stopping keeps every step the size it was, where spreading the range over the
// shorter travel would make a row's step less than a row. Strips open over the
// rows push them down by their height.
void Scroller::adjustScrolls()
{
    const float height = picHolder_->heightTwips();
    const float value = float(VScroll_->value());
    const double maximum = VScroll_->maximum();
    const double travel = travelTwips();
    // Multiply, then divide, and round to single precision once, on storing. A
    // double holds the product exactly, and its quotient lies too far from any
    // single-precision tie for the second rounding to change the result.
    const float top =
        float(stripTwips() - std::min((double(value) * double(height)) / maximum, travel));
    picHolder_->setTopTwips(top == 0 ? 0.0f : top);
    if (viewportMoved)
        viewportMoved();
}

// A page is as many steps as move the panel by the viewport's height, so a
// click on the track or Page Down shows the next screenful and skips no row.
void Scroller::fitScrollPage()
{
    const double step = stepTwips();
    VScroll_->setPageStep(step > 0 ? std::max(1, int(viewportTwips() / step)) : 1);
}

// How far one step of the bar moves the panel.
double Scroller::stepTwips() const
{
    return double(picHolder_->heightTwips()) / VScroll_->maximum();
}

// How far the panel moves before its last row meets the viewport's foot. The rows
// start below the panel's top border.
double Scroller::travelTwips() const
{
    const double border = picHolder_->hasBorder() ? platform::pixelsToTwips(1) : 0;
    return std::max(0.0, double(picHolder_->heightTwips()) + border - viewportTwips());
}

// The clip area already starts below the strips.
double Scroller::viewportTwips() const
{
    return std::max(0.0, double(platform::pixelsToTwips(picMainHolder_->clipArea()->height())));
}

double Scroller::seenTwips() const
{
    return stripTwips() - picHolder_->topTwips();
}

bool Scroller::scrollByKey(const QKeyEvent &key)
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
    VScroll_->triggerAction(action);
    return true;
}

// The first value at which the last row shows whole, at the foot of the
// viewport; the values past it show the same.
void Scroller::scrollLastRowIntoView()
{
    if (picHolder_->heightTwips() <= 0)
        return;
    const int value = int(std::ceil(travelTwips() / stepTwips() - 1e-9));
    VScroll_->setValue(std::clamp(value, 0, VScroll_->maximum()));
}

// The largest value whose top leaves the row wholly in view: with more than 100
// rows that is the row's own step.
void Scroller::scrollRowToTop(double top)
{
    if (picHolder_->heightTwips() <= 0)
        return;
    const double steps = top / stepTwips();
    VScroll_->setValue(std::min(VScroll_->maximum(), int(std::floor(steps + 1e-9))));
}

void Scroller::scrollIntoView(double top, double bottom)
{
    const double step = stepTwips();
    if (step <= 0)
        return;
    const double seen = seenTwips();
    if (top < seen - 1e-3) {
        scrollRowToTop(top);
    } else if (bottom > seen + viewportTwips() + 1e-3) {
        const int value = int(std::ceil((bottom - viewportTwips()) / step - 1e-9));
        VScroll_->setValue(std::clamp(value, 0, VScroll_->maximum()));
    } else {
        return;
    }
    adjustScrolls();
}

// Right to left, the bar is at the panel's left edge and the viewport beside it.
QRect Scroller::viewportRect() const
{
    const QRect panel = picMainHolder_->geometry();
    return QStyle::visualRect(picMainHolder_->layoutDirection(), panel,
                              panel.adjusted(1, 1, -1 - VScroll_->width(), -1));
}

// The strips open over the rows push them down, so none is ever out of reach
// beneath them.
void Scroller::layOutStrips()
{
    const QRect viewport = viewportRect();
    const auto heightOf = [](const QWidget *strip) {
        return strip->isHidden() ? -1 : strip->sizeHint().height();
    };
    // The rows start below the panel's top border.
    const int border = picHolder_->hasBorder() ? 1 : 0;
    showOnlyBar_->setRoom(viewport.height() - std::max(0, heightOf(findField_)),
                          rowPitchTwips ? platform::twipsToPixels(rowPitchTwips()) + border : 0);
    const std::array<int, 6> state{viewport.left(),        viewport.width(),
                                   heightOf(showOnlyBar_), int(showOnlyBar_->isOpen()),
                                   heightOf(findField_),   int(noMatch_->isHidden())};
    if (state == laidStrips_)
        return;
    laidStrips_ = state;
    int y = viewport.top();
    for (QWidget *strip :
         {static_cast<QWidget *>(showOnlyBar_), static_cast<QWidget *>(findField_)}) {
        if (strip->isHidden())
            continue;
        const int height = strip->sizeHint().height();
        strip->setGeometry(viewport.left(), y, viewport.width(), height);
        strip->raise();
        y += height;
    }
    stripPixels_ = y - viewport.top();
    // The rows are clipped below the strips, not painted under them, so a scroll
    // step moves their pixels instead of repainting every row.
    picMainHolder_->setTopInset(stripPixels_);
    noMatch_->setGeometry(viewport.left(), y, viewport.width(), viewport.bottom() + 1 - y);
    noMatch_->raise();
    fitScrollPage();
    adjustScrolls();
}

double Scroller::stripTwips() const
{
    return platform::pixelsToTwips(stripPixels_);
}

} // namespace rows
