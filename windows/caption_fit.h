#pragma once

#include "platform/window_description.h"

#include <QFont>
#include <QString>
#include <functional>
#include <initializer_list>
#include <span>

namespace windows {

// A described window and the context its captions are translated in, which
// is its class's name, as the controls translate them.
struct DescribedWindow {
    const char *context;
    std::span<const platform::ControlDescription> controls;
};

// A caption that does not fit the control that shows it, at a given font.
struct CaptionMisfit {
    QString control;
    QString caption;
    int textWidth;
    int room;
};

// The captions of the described windows, as the user's language shows them,
// that would be cut at `font`: a check
// box's or button's caption past the style's text area, a label's past its
// own width or the control that covers its right end.
// `width` measures a caption at that font; without one, Qt's font metrics do.
using CaptionWidth = std::function<int(const QString &caption)>;
std::vector<CaptionMisfit> captionMisfits(const QFont &font,
                                          std::initializer_list<DescribedWindow> windows,
                                          const CaptionWidth &width = {});

// `font` at the largest size, in half points from its own down to `smallest`,
// at which every caption of the described windows fits.
QFont captionFittingFont(const QFont &font, std::initializer_list<DescribedWindow> windows,
                         qreal smallest = 7);

} // namespace windows
