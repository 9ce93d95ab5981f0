#include "rows/row_sample_painter.h"

#include "typeset/sample_painter.h"

namespace rows {

void RowSamplePainter::paint(QPainter &painter, const QRect &rect,
                             const platform::LabelText &text) const
{
    const typeset::SampleStyle style{text.font.bold(), text.font.italic(), text.font.underline()};
    const auto drawIn = [&](const QString &family) {
        return !family.isEmpty() && engine_.paint(painter, rect, family, text.font.pointSizeF(),
                                                  style, text.text, text.color);
    };
    if (drawIn(text.face))
        return;
    // Qt maps the template's file to draw it, and dies of SIGBUS once that file is
    // cut short under it; the engine reads files instead of mapping them.
    if (drawIn(engine_.servingFamily(text.font.family())))
        return;
    platform::paintPlainText(painter, rect, text);
}

} // namespace rows
