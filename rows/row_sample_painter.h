#pragma once

#include "platform/label_painter.h"
#include "typeset/type_settings.h"

#include <QColor>
#include <QRect>
#include <functional>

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
    // Every sample at this size, in points; 0 for the label's own.
    void setPointSize(double points) { pointSize_ = points; }
    // Every sample set with these axes and features: this window's, not another's.
    void setTypeSettings(const typeset::TypeSettings &settings) { settings_ = settings; }
    const typeset::TypeSettings &typeSettings() const { return settings_; }
    // A row whose face lacks a character of its text draws the sample of its
    // own script instead, faded, so it is never taken for the text typed.
    void setOwnSamples(bool on) { ownSamples_ = on; }
    bool ownSamples() const { return ownSamples_; }
    // The ink an own sample is drawn in, for the text's colour.
    static QColor ownSampleInk(const QColor &text);
    // Where the mark for what a face lacks goes in a sample's rectangle.
    static QRect markRect(const QRect &sample);
    // A note to show at the end of a face's sample, such as the characters of a
    // language it lacks; empty for none.
    std::function<QString(const QString &face)> noteOf;

private:
    int paintNote(QPainter &painter, const QRect &rect, const platform::LabelText &text) const;
    // The settings a face of `family` is marked for lacking.
    typeset::TypeSettings answeredByFace(const QString &family) const;

    typeset::SamplePainter &engine_;
    double pointSize_ = 0;
    typeset::TypeSettings settings_;
    bool ownSamples_ = false;
};

} // namespace rows
