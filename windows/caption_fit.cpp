#include "windows/caption_fit.h"

#include "typeset/sample_painter.h"
#include "windows/installed_fonts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

namespace windows {

using platform::ControlDescription;
using platform::ControlKind;

namespace {

bool sameContainer(const ControlDescription &a, const ControlDescription &b)
{
    if (!a.container || !b.container)
        return a.container == b.container;
    return std::strcmp(a.container, b.container) == 0;
}

bool isWidget(ControlKind kind)
{
    return kind != ControlKind::Label && kind != ControlKind::ColorDialog;
}

// A label is painted under the widgets of its window, so one that reaches
// into a widget shows only up to that widget's left edge.
int labelRoom(const ControlDescription &label, std::span<const ControlDescription> window)
{
    const QRect rect = label.geometry.toPixels();
    int right = rect.right() + 1;
    for (const ControlDescription &other : window) {
        if (!isWidget(other.kind) || !other.visible || !sameContainer(label, other))
            continue;
        const QRect covering = other.geometry.toPixels();
        if (covering.intersects(rect) && covering.left() > rect.left())
            right = std::min(right, covering.left());
    }
    return right - rect.left();
}

// The width the style leaves for a caption, the way the widget asks for it.
int buttonRoom(QStyle::SubElement contents, const QSize &size, const QFont &font,
               const QString &caption)
{
    QStyleOptionButton option;
    option.rect = QRect(QPoint(), size);
    option.fontMetrics = QFontMetrics(font);
    option.text = caption;
    return QApplication::style()->subElementRect(contents, &option).width();
}

// Every size Qt measures loads a font engine, with a fontconfig match over
// every installed font; the sample painter measures the same face without one.
// The largest half-point size at which it finds every caption fits, if it
// knows the face.
std::optional<qreal> largestFittingByPainter(const QFont &font,
                                             std::initializer_list<DescribedWindow> windows,
                                             qreal smallest)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen ? screen->logicalDotsPerInchY() : 96;
    const typeset::SampleStyle style{font.weight() >= QFont::DemiBold, font.italic(), false};
    for (qreal size = font.pointSizeF();; size -= 0.5) {
        bool known = true;
        const auto width = [&](const QString &caption) {
            const std::optional<double> advance =
                installedFonts().advance(font.family(), size * dpi / 72, style, caption);
            known = known && advance;
            return advance ? int(std::lround(*advance)) : 0;
        };
        const bool fits = captionMisfits(font, windows, width).empty();
        if (!known)
            return std::nullopt;
        if (fits || size - 0.5 < smallest)
            return size;
    }
}

} // namespace

std::vector<CaptionMisfit> captionMisfits(const QFont &font,
                                          std::initializer_list<DescribedWindow> windows,
                                          const CaptionWidth &width)
{
    const QFontMetrics metrics(font);
    std::vector<CaptionMisfit> misfits;
    for (const DescribedWindow &described : windows) {
        const std::span<const ControlDescription> window = described.controls;
        for (const ControlDescription &d : window) {
            // A font of its own, or a hidden template, is not the interface's to fit.
            if (!d.caption || !d.visible || d.font)
                continue;
            const QString caption = QCoreApplication::translate(described.context, d.caption);
            const QSize size = d.geometry.toPixels().size();
            int room = 0;
            switch (d.kind) {
            case ControlKind::CheckBox:
                room = buttonRoom(QStyle::SE_CheckBoxContents, size, font, caption);
                break;
            case ControlKind::CommandButton:
                room = buttonRoom(QStyle::SE_PushButtonContents, size, font, caption);
                break;
            case ControlKind::Label:
                room = labelRoom(d, window);
                break;
            default:
                // A text box's text is the user's, and it scrolls.
                continue;
            }
            const int textWidth = width ? width(caption) : metrics.horizontalAdvance(caption);
            if (textWidth > room)
                misfits.push_back({QString::fromUtf8(d.name), caption, textWidth, room});
        }
    }
    return misfits;
}

QFont captionFittingFont(const QFont &font, std::initializer_list<DescribedWindow> windows,
                         qreal smallest)
{
    QFont fitted = font;
    // A font sized in pixels is the desktop's exact choice, and has no points to step through.
    const qreal original = fitted.pointSizeF();
    if (original <= 0)
        return fitted;
    // Where the painter does not know the face, Qt measures every size from the desktop's down.
    fitted.setPointSizeF(largestFittingByPainter(fitted, windows, smallest).value_or(original));
    // Qt has the last word, at the size the window then uses anyway.
    while (fitted.pointSizeF() - 0.5 >= smallest && !captionMisfits(fitted, windows).empty())
        fitted.setPointSizeF(fitted.pointSizeF() - 0.5);
    return fitted;
}

} // namespace windows
