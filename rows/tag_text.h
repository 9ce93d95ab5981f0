#pragma once

#include <QFont>
#include <QString>
#include <optional>

class QFontMetrics;
class QPainter;
class QRect;

namespace rows {

// What a tag shows of a font's name in `width` pixels: one line, with no
// direction controls and with invisible format characters shown as a mark. A
// name that does not fit first has its style words in their short forms, then
// its longest words cut a letter at a time, then is cut in the middle, because
// names that share a start differ in their ends (weights, scripts, "UI").
QString tagText(const QString &name, const QFontMetrics &metrics, int width);

// How a tag draws a name: in the interface font, or narrower when the name is
// long (in the condensed face where there is one, and scaled down to no less
// than 80% of the name's width in the interface font), and the text that then fits.
struct TagLayout {
    QFont font;
    // The horizontal scale the text is drawn at, from 1 down to kNarrowestTag.
    qreal scale = 1;
    QString text;
};
constexpr qreal kNarrowestTag = 0.8;
// `kept` follows the name and is never shortened, such as a family's count of
// styles: only the name gives way to it.
TagLayout tagLayout(const QString &name, const QFont &font, int width, const QString &kept = {});

// The family's condensed face, when fontconfig has one.
std::optional<QFont> condensedFace(const QFont &font);

// Draws tagLayout()'s text centred in `rect` with the painter's font and pen,
// as one isolated run in the direction of its first strong letter, so the name
// cannot reorder itself or the text around it.
void paintTagCaption(QPainter &painter, const QRect &rect, const QString &name,
                     const QString &kept = {});

} // namespace rows
