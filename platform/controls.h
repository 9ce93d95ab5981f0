#pragma once

#include "platform/label_host.h"
#include "platform/platform_error.h"
#include "platform/twips.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace platform {

// A widget placed in twips inside a window or picture box.
template <class Widget> class Control : public Widget, public TwipProperties<Control<Widget>> {
public:
    explicit Control(LabelHost *container) : Widget(container->surface()), container_(container) {}

    const TwipRect &twipGeometry() const { return geometry_; }
    void setTwipGeometry(const TwipRect &rect)
    {
        checkOperation("Control.Move");
        geometry_ = rect;
        layoutInContainer();
    }

    LabelHost *container() const { return container_; }

    // The Visible property: what the control asks for, whether or not its window is shown.
    bool isVisibleSetting() const { return !this->isHidden(); }
    void setVisibleSetting(bool visible)
    {
        checkOperation("Control.Visible");
        this->setVisible(visible);
    }

protected:
    virtual void layoutInContainer()
    {
        this->setGeometry(geometry_.toPixels().translated(container_->contentOrigin()));
    }

    LabelHost *container_;
    TwipRect geometry_;
};

class CommandButton : public Control<QPushButton> {
    Q_OBJECT
public:
    using Control::Control;
    QString caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }
};

class CheckBox : public Control<QCheckBox> {
    Q_OBJECT
public:
    using Control::Control;
    QString caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }
    // 0 unchecked, 1 checked, 2 greyed.
    int value() const;
    void setValue(int value);
};

class TextBox : public Control<QLineEdit> {
    Q_OBJECT
public:
    using Control::Control;
    void setFocusToBox();
    int selStart() const;
    // Puts the caret before character `start` and clears the selection.
    void setSelStart(int start);
    // Selects from the caret on, clamped to the text that follows it.
    void setSelLength(int length);
};

// `changed` follows every change of the value by arrow, track, keyboard, wheel
// or code, and the end of a thumb drag; `scrolled` follows each step of a drag.
class VScrollBar : public Control<QScrollBar> {
    Q_OBJECT
public:
    explicit VScrollBar(LabelHost *container);
    // The wheel turned over `area` moves this bar, as it does over the bar itself.
    void takeWheelFrom(QWidget *area);

signals:
    void changed();
    void scrolled();

protected:
    void wheelEvent(QWheelEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void turnWheel(QWheelEvent *event);

    bool movedByDrag_ = false;
    // Steps of fine-grained wheels that do not yet add up to a whole one.
    double wheelSteps_ = 0;
};

} // namespace platform
