#pragma once

#include "platform/label_host.h"
#include "platform/twips.h"

#include <QStyle>
#include <QWidget>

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
    virtual void layoutInContainer() { this->setGeometry(placeOnSurface()); }
    // Where the control goes on its container. Right to left, the window reads
    // from the right: the place is mirrored within the container, as Qt's
    // layouts mirror what they place.
    QRect placeOnSurface() const
    {
        const QRect place = geometry_.toPixels().translated(container_->contentOrigin());
        const QWidget *surface = container_->surface();
        return QStyle::visualRect(surface->layoutDirection(), surface->rect(), place);
    }

    LabelHost *container_;
    TwipRect geometry_;
};

} // namespace platform
