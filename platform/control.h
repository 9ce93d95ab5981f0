#pragma once

#include "platform/label_host.h"
#include "platform/twips.h"

namespace platform {

// A widget placed in twips inside a window or picture box.
template <class Widget> class Control : public Widget, public TwipProperties<Control<Widget>> {
public:
    explicit Control(LabelHost *container) : Widget(container->surface()), container_(container) {}

    const TwipRect &twipGeometry() const { return geometry_; }
    void setTwipGeometry(const TwipRect &rect)
    {
        geometry_ = rect;
        layoutInContainer();
    }

    LabelHost *container() const { return container_; }

    // The Visible property: what the control asks for, whether or not its window is shown.
    void setVisibleSetting(bool visible) { this->setVisible(visible); }

protected:
    virtual void layoutInContainer()
    {
        this->setGeometry(geometry_.toPixels().translated(container_->contentOrigin()));
    }

    LabelHost *container_;
    TwipRect geometry_;
};

} // namespace platform
