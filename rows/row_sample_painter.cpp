#include "rows/row_sample_painter.h"

#include "typeset/sample_painter.h"

#include <QPainter>
#include <QStyle>
#include <algorithm>

namespace rows {

QRect RowSamplePainter::markRect(const QRect &sample)
{
    constexpr int kMark = 7;
    const int side = std::min({kMark, sample.width(), sample.height()});
    return QRect(sample.right() + 1 - side - 2, sample.top() + (sample.height() - side) / 2, side,
                 side);
}

QColor RowSamplePainter::ownSampleInk(const QColor &text)
{
    QColor ink = text;
    ink.setAlphaF(0.45f);
    return ink;
}

void RowSamplePainter::paint(QPainter &painter, const QRect &whole,
                             const platform::LabelText &text) const
{
    // The note is at the sample's end, the left one when laid out from the right.
    const int note = paintNote(painter, whole, text);
    const QRect rect = painter.layoutDirection() == Qt::RightToLeft
                           ? whole.adjusted(note, 0, 0, 0)
                           : whole.adjusted(0, 0, -note, 0);
    const typeset::SampleStyle style{text.font.bold(), text.font.italic(), text.font.underline()};
    const double points = pointSize_ > 0 ? pointSize_ : text.font.pointSizeF();
    const auto drawIn = [&](const QString &family) {
        return !family.isEmpty() && engine_.paint(painter, rect, family, points, style, text.text,
                                                  text.color, settings_);
    };
    if (ownSamples_ && !text.face.isEmpty()) {
        if (const std::optional<QString> own = engine_.ownSample(text.face, style, text.text);
            own && engine_.paint(painter, rect, text.face, points, style, *own,
                                 ownSampleInk(text.color), settings_))
            return;
    }
    if (drawIn(text.face)) {
        // A quiet ring at the end of a sample whose face lacks an axis or a
        // feature that is set: it shows which fonts did not respond.
        if (!settings_.asksAnything())
            return;
        const std::optional<typeset::FaceAbilities> abilities = engine_.abilities(text.face, style);
        if (!abilities || typeset::lacking(answeredByFace(text.face), *abilities,
                                           typeset::SamplePainter::scriptsDrawn(text.text))
                              .empty())
            return;
        QColor ink = text.color;
        ink.setAlphaF(0.5f);
        const QRect mark = QStyle::visualRect(painter.layoutDirection(), rect, markRect(rect));
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(ink, 1.2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QRectF(mark).adjusted(0.5, 0.5, -0.5, -0.5));
        painter.restore();
        return;
    }
    // Qt maps the template's file to draw it, and dies of SIGBUS once that file is
    // cut short under it; the engine reads files instead of mapping them.
    if (drawIn(engine_.servingFamily(text.font.family())))
        return;
    if (pointSize_ > 0) {
        QFont sized = text.font;
        sized.setPointSizeF(pointSize_);
        platform::paintPlainText(
            painter, rect, {text.caption, text.text, text.face, sized, text.color, text.alignment});
        return;
    }
    platform::paintPlainText(painter, rect, text);
}

// Set off at the sample's end in the interface font, dimmed and in italic, so
// it is never read as the face's own text; returns the room it takes.
int RowSamplePainter::paintNote(QPainter &painter, const QRect &rect,
                                const platform::LabelText &text) const
{
    const QString note = noteOf && !text.face.isEmpty() ? noteOf(text.face) : QString();
    if (note.isEmpty())
        return 0;
    QFont font;
    font.setItalic(true);
    const QFontMetrics metrics(font);
    const int width = std::min(rect.width(), metrics.horizontalAdvance(note) + 8);
    QColor ink = text.color;
    ink.setAlphaF(0.6f);
    painter.save();
    painter.setFont(font);
    painter.setPen(ink);
    const bool fromRight = painter.layoutDirection() == Qt::RightToLeft;
    painter.drawText(
        QRect(fromRight ? rect.left() : rect.right() + 1 - width, rect.top(), width, rect.height()),
        (fromRight ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter | Qt::TextSingleLine, note);
    painter.restore();
    return width;
}

// A family of static faces answers a weight or width by the face it draws,
// where it has more than one to choose from.
typeset::TypeSettings RowSamplePainter::answeredByFace(const QString &family) const
{
    typeset::TypeSettings asked = settings_;
    if (!settings_.staticFacesFollow || engine_.families().hasVariableFace(family) ||
        engine_.families().styles(family).size() < 2)
        return asked;
    std::erase_if(asked.axes, [](const typeset::TypeSettings::Axis &axis) {
        return axis.tag == typeset::makeTag("wght") || axis.tag == typeset::makeTag("wdth");
    });
    return asked;
}

} // namespace rows
