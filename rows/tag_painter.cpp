#include "rows/tag_painter.h"

#include "rows/shortlist.h"
#include "rows/tag_text.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QTransform>
#include <cmath>
#include <numbers>

namespace rows {

namespace {

// A five-pointed star a little larger than the font's x-height, in the text's
// colour; it returns the room it takes from the name's.
int paintShortlistMark(QPainter &painter, const QRect &rect, const QFont &font)
{
    const qreal radius = std::max<qreal>(2.5, QFontMetricsF(font).xHeight() * 0.6);
    const qreal gap = std::max<qreal>(2, radius * 0.5);
    const int room = int(std::ceil(2 * (gap + radius)));
    // At the tag's start, which right to left is its right end.
    const QRect place = QStyle::visualRect(painter.layoutDirection(), rect,
                                           QRect(rect.left(), rect.top(), room, rect.height()));
    const qreal x = painter.layoutDirection() == Qt::RightToLeft ? place.right() + 1 - gap - radius
                                                                 : place.left() + gap + radius;
    const QPointF centre(x, rect.top() + rect.height() / 2.0);
    QPainterPath star;
    for (int point = 0; point < 10; ++point) {
        const qreal reach = point % 2 == 0 ? radius : radius * 0.45;
        const qreal angle = -std::numbers::pi / 2 + point * std::numbers::pi / 5;
        const QPointF at = centre + QPointF(std::cos(angle), std::sin(angle)) * reach;
        if (point == 0)
            star.moveTo(at);
        else
            star.lineTo(at);
    }
    star.closeSubpath();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(star, painter.pen().color());
    painter.restore();
    return room;
}

} // namespace

void TagPainter::paint(QPainter &painter, const QRect &rect, const platform::LabelText &text) const
{
    painter.setFont(text.font);
    painter.setPen(text.color);
    // Laid out left to right, and mirrored within the tag where it reads from the right.
    const Qt::LayoutDirection direction = painter.layoutDirection();
    QRect nameRect = rect;
    if ((shortlist_ && shortlist_->contains(text.caption)) ||
        (inCollection && inCollection(text.caption)))
        nameRect.setLeft(rect.left() + paintShortlistMark(painter, rect, text.font));
    const bool notInstalled = isNotInstalled && isNotInstalled(text.caption);
    // Half the tag's height, in logical pixels, so it scales with the screen: a
    // third of it was 3 or 4 pixels, too small to be told from a stray dot.
    const int side = std::max(6, int(std::lround(rect.height() * 0.5)));
    if (notInstalled)
        nameRect.setRight(rect.right() - side);
    nameRect = QStyle::visualRect(direction, rect, nameRect);
    // The whole name: shortening works on its words, not on what fits, and
    // leaves the count of styles whole.
    const QString count = styleCount(text.caption);
    paintTagCaption(painter, nameRect,
                    count.isEmpty() ? withStyles(text.caption) : shown(text.caption), count);
    if (notInstalled) {
        const QPointF corner = QRectF(rect).topRight() + QPointF(1, 0);
        const QPointF fold[] = {corner - QPointF(side, 0), corner, corner + QPointF(0, side)};
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(text.color);
        if (direction == Qt::RightToLeft)
            painter.setTransform(QTransform(-1, 0, 0, 1, rect.left() + rect.right() + 1, 0), true);
        painter.drawPolygon(fold, 3);
        painter.restore();
    }
}

QString TagPainter::withStyles(const QString &caption) const
{
    const int styles = stylesOf ? stylesOf(caption) : 0;
    if (styles <= 0)
        return shown(caption);
    return tr("%1 \u00B7 %Ln styles", nullptr, styles).arg(shown(caption));
}

QString TagPainter::styleCount(const QString &caption) const
{
    const QString name = shown(caption);
    const QString drawn = withStyles(caption);
    // A translation that puts the count before the name is shortened whole.
    if (drawn.size() == name.size() || !drawn.startsWith(name))
        return {};
    return drawn.mid(name.size());
}

// A screen reader hears a row through its sample, whose description this is part of.
QString TagPainter::description(const QString &caption) const
{
    QString count = styleCount(caption);
    while (!count.isEmpty() && (count.front().isSpace() || count.front() == u'\u00B7'))
        count.remove(0, 1);
    QStringList said{count};
    if (shortlist_ && shortlist_->contains(caption))
        said << tr("On the shortlist");
    else if (inCollection && inCollection(caption))
        said << tr("In a collection");
    said.removeAll(QString());
    return said.join(QStringLiteral(", "));
}

} // namespace rows
