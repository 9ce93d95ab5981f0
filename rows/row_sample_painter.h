#pragma once

#include "platform/label_painter.h"

namespace typeset {
class SamplePainter;
}

namespace rows {

// Draws a row's sample in its own face through the sample painter; a face that
// cannot be drawn shows in the label's font instead.
class RowSamplePainter : public platform::LabelPainter {
public:
    explicit RowSamplePainter(typeset::SamplePainter &engine) : engine_(engine) {}
    void paint(QPainter &painter, const QRect &rect,
               const platform::LabelText &text) const override;

private:
    typeset::SamplePainter &engine_;
};

} // namespace rows
