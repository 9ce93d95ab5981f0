#pragma once

#include <QRect>
#include <QtMath>

namespace platform {

// Every position and size is kept in twips, exactly as set; pixels are derived
// when a control is laid out.
inline constexpr float kTwipsPerPixel = 15.0f;

inline int twipsToPixels(float twips)
{
    return qRound(static_cast<double>(twips) / kTwipsPerPixel);
}

inline float pixelsToTwips(int pixels)
{
    return static_cast<float>(pixels) * kTwipsPerPixel;
}

struct TwipRect {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;

    // Edges are rounded rather than sizes, so controls that touch in twips touch in pixels.
    QRect toPixels() const
    {
        const int x0 = twipsToPixels(left);
        const int y0 = twipsToPixels(top);
        const int x1 = twipsToPixels(left + std::max(width, 0.0f));
        const int y1 = twipsToPixels(top + std::max(height, 0.0f));
        return QRect(x0, y0, x1 - x0, y1 - y0);
    }
};

// Left, Top, Width and Height for anything that keeps a TwipRect.
template <class Derived> class TwipProperties {
public:
    float leftTwips() const { return self().twipGeometry().left; }
    float topTwips() const { return self().twipGeometry().top; }
    float widthTwips() const { return self().twipGeometry().width; }
    float heightTwips() const { return self().twipGeometry().height; }
    void setLeftTwips(float value)
    {
        change([value](TwipRect &r) { r.left = value; });
    }
    void setTopTwips(float value)
    {
        change([value](TwipRect &r) { r.top = value; });
    }
    void setWidthTwips(float value)
    {
        change([value](TwipRect &r) { r.width = value; });
    }
    void setHeightTwips(float value)
    {
        change([value](TwipRect &r) { r.height = value; });
    }

private:
    const Derived &self() const { return static_cast<const Derived &>(*this); }
    template <class Edit> void change(Edit &&edit)
    {
        TwipRect r = self().twipGeometry();
        edit(r);
        static_cast<Derived &>(*this).setTwipGeometry(r);
    }
};

} // namespace platform
