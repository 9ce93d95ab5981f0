#pragma once

#include <QString>

class QFontMetrics;
class QPainter;
class QRect;

namespace rows {

// What a tag shows of a font's name in `width` pixels: one line, with no
// direction controls. A name that does not fit is shortened word by word, then
// cut in the middle, because names that share a start differ in their ends
// (weights, scripts, "UI").
QString tagText(const QString &name, const QFontMetrics &metrics, int width);

// Draws tagText() centred in `rect` with the painter's font and pen, as one
// isolated run in the direction of its first strong letter, so the name cannot
// reorder itself or the text around it.
void paintTagCaption(QPainter &painter, const QRect &rect, const QString &name);

} // namespace rows
