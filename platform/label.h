#pragma once

#include "platform/color_value.h"
#include "platform/label_host.h"
#include "platform/label_painter.h"
#include "platform/platform_error.h"
#include "platform/shared_text.h"
#include "platform/twips.h"

#include <QFont>
#include <QString>
#include <optional>

class QPainter;

namespace platform {

// A windowless label: settings only, painted by the picture box or window that
// holds it. Tens of thousands of these must cost next to nothing.
class Label : public TwipProperties<Label> {
public:
    Label() = default;
    // A copy takes every setting of the original and joins the same container,
    // hidden: that is what loading an array element from its template means.
    Label(const Label &other);
    Label &operator=(const Label &) = delete;
    ~Label();

    QString name() const { return name_; }
    void setName(const QString &name) { name_ = name; }

    void setTwipGeometry(const TwipRect &rect);
    const TwipRect &twipGeometry() const { return geometry_; }
    // In the container's content coordinates.
    const QRect &pixelRect() const { return pixelRect_; }

    bool isVisible() const { return visible_; }
    void setVisible(bool visible);

    const QString &caption() const { return caption_.text(); }
    void setCaption(const QString &caption);
    // For a text that many labels take at once, as the samples do on each
    // keystroke; inline, since a keystroke calls it for every row.
    void setCaption(const SharedText &caption)
    {
        caption_ = caption;
        repaintInPlace();
    }

    ColorValue backColor() const { return backColor_; }
    void setBackColor(ColorValue color);
    ColorValue foreColor() const { return foreColor_; }
    void setForeColor(ColorValue color);
    // A transparent label lets its container's background show through.
    bool isOpaque() const { return opaque_; }
    void setOpaque(bool opaque);
    // A frame marks one label among many, such as the one a search went to.
    bool isFramed() const { return framed_; }
    void setFramed(bool framed);
    Qt::Alignment alignment() const { return alignment_; }
    void setAlignment(Qt::Alignment alignment);
    // In a host that is a list, the label that speaks for the item its line
    // makes, as a row's sample does for its tag beside it.
    bool speaksForItem() const { return speaksForItem_; }
    void setSpeaksForItem(bool speaks) { speaksForItem_ = speaks; }

    // Without a font of its own the label paints in its container's font.
    bool hasOwnFont() const { return font_.has_value(); }
    // The font as set, with the face named by setFontName and the style flags.
    QFont font() const;
    void setFont(const QFont &font);
    QString fontName() const;
    // Sets the face and keeps size, weight and style; the label gets a font of its
    // own. Qt never loads the face: the label's painter draws it, and where it
    // cannot, draws in the font the label had before.
    void setFontName(const QString &family);
    bool fontBold() const { return font().bold(); }
    bool fontItalic() const { return font().italic(); }
    bool fontUnderline() const { return font().underline(); }
    void setFontBold(bool on);
    void setFontItalic(bool on);
    void setFontUnderline(bool on);

    LabelHost *container() const { return host_; }
    void setContainer(LabelHost *host);
    // The label's place in its container's labels(), or -1 without one.
    int hostIndex() const { return hostIndex_; }
    void setPlace(LabelHost::PlaceKey, LabelHost *host, int index)
    {
        host_ = host;
        hostIndex_ = index;
    }

    // Who draws the text; it must outlive the label and every copy of it.
    const LabelPainter *painter() const { return painter_; }
    void setPainter(const LabelPainter *painter);

    void paint(QPainter &painter, const QRect &rect, const QFont &hostFont,
               const QPalette &palette) const;

private:
    void changed(const QRect &oldRect, bool wasVisible);
    // For a change that leaves the label where it is.
    void repaintInPlace()
    {
        if (host_ && !host_->batchSkips(pixelRect_, visible_))
            host_->labelChanged(*this, pixelRect_, visible_);
    }
    QFont styledFont(const QFont &hostFont) const;

    // What a handler touches on every row comes first, so walking the rows
    // reads one cache line of each.
    LabelHost *host_ = nullptr;
    SharedText caption_;
    QRect pixelRect_;
    bool visible_ = true;
    bool opaque_ = true;
    bool framed_ = false;
    bool speaksForItem_ = false;
    // Bold, italic and underline are kept apart from the font and applied when
    // painting, so restyling every row touches no font; unset follows the font.
    std::optional<bool> bold_;
    std::optional<bool> italic_;
    std::optional<bool> underline_;
    ColorValue backColor_ = kSystemWindowBackground;
    ColorValue foreColor_ = kSystemWindowText;
    Qt::Alignment alignment_ = Qt::AlignLeft;
    int hostIndex_ = -1;
    const LabelPainter *painter_ = nullptr;
    TwipRect geometry_;
    // Left as loaded from the template, so every row shares one font and Qt never
    // loads a row's face: that is the painter's.
    std::optional<QFont> font_;
    QString face_;
    QString name_;
};

} // namespace platform
