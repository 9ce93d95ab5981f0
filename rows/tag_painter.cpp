#include "rows/tag_painter.h"

#include "rows/tag_text.h"

#include <QPainter>

namespace rows {

void TagPainter::paint(QPainter &painter, const QRect &rect, const platform::LabelText &text) const
{
    painter.setFont(text.font);
    painter.setPen(text.color);
    // The whole name: shortening works on its words, not on what fits.
    paintTagCaption(painter, rect, text.caption);
}

} // namespace rows
