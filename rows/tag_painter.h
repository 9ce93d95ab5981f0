#pragma once

#include "platform/label_painter.h"

#include <functional>

namespace rows {

// Draws a font's name on its tag: shortened word by word to fit, on one line,
// in the direction of its first strong letter.
class TagPainter : public platform::LabelPainter {
public:
    void paint(QPainter &painter, const QRect &rect,
               const platform::LabelText &text) const override;

    // Whether the family a tag names was read from a file rather than installed:
    // its tag has a folded corner at its far end.
    std::function<bool(const QString &family)> isNotInstalled;
};

} // namespace rows
