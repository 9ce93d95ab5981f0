#pragma once

#include "platform/widget_accessibility.h"
#include "typeset/type_settings.h"

#include <QWidget>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;

namespace samples {

// The tool window of type controls: the size of every sample, the axes of
// variable faces and the OpenType features. Each change applies at once.
class TypePanel : public QWidget {
    Q_OBJECT
public:
    explicit TypePanel(QWidget *window);

    double pointSize() const;
    // Follows a size chosen elsewhere, such as by Ctrl+plus, without a signal.
    void setSize(double points);
    // The axes set and the features changed, each sorted by tag.
    typeset::TypeSettings settings() const;
    // How far an axis reaches in one face the samples in view are drawn in.
    struct AxisReach {
        typeset::Tag tag;
        double minimum;
        double maximum;
    };
    // The reaches of the faces in view, so that a value that some face is held
    // short of says so; what a slider reads is what those faces are drawn with.
    void setFacesInView(std::vector<AxisReach> reaches);
    QSize sizeHint() const override;
    // As narrow as the controls go without scrolling sideways; a few lines high.
    QSize minimumSizeHint() const override;

signals:
    void sizeChanged(double points);
    void settingsChanged();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct AxisRow {
        typeset::Tag tag;
        int rest;
        platform::WordedSlider *slider;
        QLabel *value;
        // Until the slider is moved, a face keeps its own default.
        bool set = false;
    };
    struct FeatureBox {
        typeset::Tag tag;
        bool onByDefault;
        QCheckBox *box;
    };

    void moveAxis(AxisRow &axis);
    // The value an axis set to `value` reads as: the number, or the value the
    // faces in view are held at instead.
    QString shownValue(const AxisRow &axis) const;
    void showValue(AxisRow &axis);
    void putAxisBack(AxisRow &axis);
    void reset();

    QSlider *sizeSlider_;
    QSpinBox *sizeBox_;
    std::vector<AxisRow> axes_;
    std::vector<FeatureBox> features_;
    QComboBox *stylisticSet_;
    std::vector<AxisReach> inView_;
};

} // namespace samples
