#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QPainter;
class QRect;

namespace platform {

// What a label has to say about its text when it is painted.
struct LabelText {
    const QString &caption;
    // The part of the caption that can show in the label's width.
    const QString &text;
    // The face set by name, which only a painter that knows faces can draw; or empty.
    const QString &face;
    // The label's font with its bold, italic and underline.
    const QFont &font;
    QColor color;
    Qt::Alignment alignment;
};

// Draws a label's text where plain drawing will not do. A label is handed one;
// without one it draws its text with Qt as it is.
class LabelPainter {
public:
    virtual ~LabelPainter() = default;
    virtual void paint(QPainter &painter, const QRect &rect, const LabelText &text) const = 0;
    // What the painter draws beside the caption, said to assistive technology; or empty.
    virtual QString description(const QString &) const { return {}; }
};

// Qt's own single line, in the label's alignment, read left to right.
void paintPlainText(QPainter &painter, const QRect &rect, const LabelText &text);

} // namespace platform
