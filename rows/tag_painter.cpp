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
    if (isNotInstalled && isNotInstalled(text.caption)) {
        const qreal side = std::max(4, rect.height() / 3);
        const QPointF corner = QRectF(rect).topRight();
        const QPointF fold[] = {corner - QPointF(side, 0), corner, corner + QPointF(0, side)};
        painter.setPen(Qt::NoPen);
        painter.setBrush(text.color);
        painter.drawPolygon(fold, 3);
    }
}

} // namespace rows
