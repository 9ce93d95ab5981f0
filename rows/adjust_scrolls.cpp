#include "platform/picture_box.h"
#include "platform/v_scroll_bar.h"
#include "windows/frm_glyphora.h"

namespace windows {

// The bar's value is a share of the panel's height, one step per row once
// there are more than 100 rows.
void FrmGlyphora::adjustScrolls()
{
    const float height = picHolder->heightTwips();
    const float value = float(VScroll->value());
    const double maximum = VScroll->maximum();
    // Multiply, then divide, and round to single precision once, on storing. A
    // double holds the product exactly, and its quotient lies too far from any
    // single-precision tie for the second rounding to change the result.
    const float top = float(-((double(value) * double(height)) / maximum));
    picHolder->setTopTwips(top == 0 ? 0.0f : top);
}

void FrmGlyphora::vScrollChange()
{
    adjustScrolls();
}

void FrmGlyphora::vScrollScroll()
{
    adjustScrolls();
}

} // namespace windows
