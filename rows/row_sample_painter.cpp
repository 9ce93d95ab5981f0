#include "rows/row_sample_painter.h"

#include "typeset/sample_painter.h"

namespace rows {

void RowSamplePainter::paint(QPainter &painter, const QRect &rect,
                             const platform::LabelText &text) const
{
    if (!text.face.isEmpty()) {
        const typeset::SampleStyle style{text.font.bold(), text.font.italic(),
                                         text.font.underline()};
        if (engine_.paint(painter, rect, text.face, text.font.pointSizeF(), style, text.text,
                          text.color))
            return;
    }
    platform::paintPlainText(painter, rect, text);
}

} // namespace rows
