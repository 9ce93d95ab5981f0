#pragma once

#include "typeset/type_settings.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <span>

namespace model {

// What every sample shows and how: the text, its style, its colours, its size
// and the type settings. The controls that change these write them here, and
// whatever draws or chooses rows by them listens; nobody reads them off a label.
class SampleState : public QObject {
    Q_OBJECT
public:
    // 0x00BBGGRR for a plain colour, or 0x800000nn for system colour number nn,
    // as the controls hold it.
    using Colour = std::uint32_t;

    static constexpr double kStartupSize = 12;
    static constexpr double kSmallestSize = 6;
    static constexpr double kLargestSize = 96;
    // The sizes a step goes through, from the smallest to the largest.
    static std::span<const double> sizeSteps();

    explicit SampleState(QObject *parent = nullptr);

    QString text() const { return text_; }
    bool bold() const { return bold_; }
    bool italic() const { return italic_; }
    bool underline() const { return underline_; }
    Colour foreColour() const { return foreColour_; }
    Colour backColour() const { return backColour_; }
    // In points.
    double size() const { return size_; }
    // The axes and features the user set; optical size follows the sample size
    // once that is not the start-up size.
    const typeset::TypeSettings &typeSettings() const { return typeSettings_; }
    typeset::TypeSettings settingsToDraw() const;

    void setText(const QString &text);
    void setBold(bool on);
    void setItalic(bool on);
    void setUnderline(bool on);
    void setForeColour(Colour colour);
    void setBackColour(Colour colour);
    // Kept between the smallest and largest sizes; false when the size stays as it was.
    bool setSize(double points);
    // To the next of the steps, up or down; 0 goes back to the start-up size.
    bool stepSize(int direction);
    void setTypeSettings(const typeset::TypeSettings &settings);

signals:
    void textChanged(const QString &text);
    void boldChanged(bool on);
    void italicChanged(bool on);
    void underlineChanged(bool on);
    void foreColourChanged(model::SampleState::Colour colour);
    void backColourChanged(model::SampleState::Colour colour);
    void sizeChanged(double points);
    void typeSettingsChanged();

private:
    QString text_;
    bool bold_ = false;
    bool italic_ = false;
    bool underline_ = false;
    Colour foreColour_ = 0;
    Colour backColour_ = 0x00FFFFFF;
    double size_ = kStartupSize;
    typeset::TypeSettings typeSettings_;
};

} // namespace model
