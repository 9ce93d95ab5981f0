/*
 * Holds a label's settings and draws them on request into a rectangle the caller gives. Most
 * setters store a value and then tell the container through changed() or repaintInPlace(), which
 * stay silent without a container or when its batch skips the change. Moves and changes of
 * container also bracket the update with calls to the host, whose order matters. The font is put
 * together only when asked for, from the label's own or its host's font, the style flags and the
 * face.
 */
#include "platform/label.h"

#include "platform/label_host.h"
#include "platform/platform_error.h"
#include "platform/visible_part.h"

#include <QPainter>

namespace platform {

// The frame is not copied, so a copy of a framed label starts unframed. Joining the host comes
// last, once every setting is in place.
Label::Label(const Label &other)
    : caption_(other.caption_), pixelRect_(other.pixelRect_), visible_(false),
      opaque_(other.opaque_), speaksForItem_(other.speaksForItem_), bold_(other.bold_),
      italic_(other.italic_), underline_(other.underline_), backColor_(other.backColor_),
      foreColor_(other.foreColor_), alignment_(other.alignment_), painter_(other.painter_),
      geometry_(other.geometry_), font_(other.font_), face_(other.face_), name_(other.name_)
{
    if (other.host_)
        other.host_->addLabel(LabelHost::LabelKey(), this);
}

Label::~Label()
{
    if (host_)
        host_->removeLabel(LabelHost::LabelKey(), this);
}

void Label::changed(const QRect &oldRect, bool wasVisible)
{
    if (host_ && !host_->batchSkips(oldRect, wasVisible, pixelRect_, visible_))
        host_->labelChanged(*this, oldRect, wasVisible);
}

void Label::setTwipGeometry(const TwipRect &rect)
{
    const QRect oldRect = pixelRect_;
    // The host is called while the old geometry still stands and again once the new one does, so
    // both fields must change between the two calls.
    if (host_)
        host_->beginMove(LabelHost::LabelKey(), *this);
    geometry_ = rect;
    pixelRect_ = rect.toPixels();
    if (host_)
        host_->endMove(LabelHost::LabelKey(), *this);
    changed(oldRect, visible_);
}

void Label::setVisible(bool visible)
{
    if (visible_ == visible)
        return;
    visible_ = visible;
    if (host_)
        host_->visibilityChanged(LabelHost::LabelKey());
    // The early return leaves only real changes, so the earlier state is the opposite of the new
    // one.
    changed(pixelRect_, !visible);
}

void Label::setCaption(const QString &caption)
{
    caption_ = SharedText(caption);
    repaintInPlace();
}

void Label::setBackColor(ColorValue color)
{
    assignColor(backColor_, color);
    repaintInPlace();
}

void Label::setForeColor(ColorValue color)
{
    assignColor(foreColor_, color);
    repaintInPlace();
}

void Label::setOpaque(bool opaque)
{
    opaque_ = opaque;
    repaintInPlace();
}

void Label::setAlignment(Qt::Alignment alignment)
{
    alignment_ = alignment;
    repaintInPlace();
}

QFont Label::styledFont(const QFont &hostFont) const
{
    QFont f = font_ ? *font_ : hostFont;
    if (bold_)
        f.setBold(*bold_);
    if (italic_)
        f.setItalic(*italic_);
    if (underline_)
        f.setUnderline(*underline_);
    return f;
}

// Unlike paint(), which hands the face to the painter separately, this puts the face into the
// font.
QFont Label::font() const
{
    QFont f = styledFont(host_ ? host_->hostFont() : QFont());
    if (!face_.isEmpty()) {
        // setFamilies, not setFamily: a name with a comma is one face, not a list.
        f.setFamilies({face_});
    }
    return f;
}

void Label::setFont(const QFont &font)
{
    font_ = font;
    face_.clear();
    // A flag left set would override the new font's own bold, italic or underline.
    bold_.reset();
    italic_.reset();
    underline_.reset();
    repaintInPlace();
}

QString Label::fontName() const
{
    if (!face_.isEmpty())
        return face_;
    const QStringList families = font().families();
    return families.isEmpty() ? font().family() : families.first();
}

void Label::setFontName(const QString &family)
{
    if (family.trimmed().isEmpty())
        throw PlatformError("no font has an empty name");
    // Only the first face fixes the base font, with the flags set so far; naming a second face
    // keeps that base.
    if (!font_)
        font_ = styledFont(host_ ? host_->hostFont() : QFont());
    face_ = family;
    repaintInPlace();
}

void Label::setFontBold(bool on)
{
    bold_ = on;
    repaintInPlace();
}

void Label::setFontItalic(bool on)
{
    italic_ = on;
    repaintInPlace();
}

void Label::setFontUnderline(bool on)
{
    underline_ = on;
    repaintInPlace();
}

void Label::setContainer(LabelHost *host)
{
    if (host == host_)
        return;
    const bool wasVisible = visible_;
    if (host_) {
        // The old host must hear of the label going hidden while it is still the container; the
        // label then joins the new host hidden and is shown last.
        visible_ = false;
        changed(pixelRect_, wasVisible);
        host_->removeLabel(LabelHost::LabelKey(), this);
    }
    if (host)
        host->addLabel(LabelHost::LabelKey(), this);
    visible_ = wasVisible;
    changed(pixelRect_, false);
}

void Label::setPainter(const LabelPainter *painter)
{
    painter_ = painter;
    repaintInPlace();
}

void Label::paint(QPainter &painter, const QRect &rect, const QFont &hostFont,
                  const QPalette &palette) const
{
    if (opaque_)
        painter.fillRect(rect, toQColor(backColor_, palette));
    if (!caption().isEmpty()) {
        const QFont f = styledFont(hostFont);
        const QString text = visiblePart(caption(), rect.width());
        const LabelText what{caption(), text, face_, f, toQColor(foreColor_, palette), alignment_};
        if (painter_)
            painter_->paint(painter, rect, what);
        else
            paintPlainText(painter, rect, what);
    }
    if (framed_) {
        // Drawn inside the rectangle, which clips it, in the desktop's selection colour.
        painter.setPen(QPen(palette.color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        // The pen is 2 wide and centred on its path, so a 100 by 20 rectangle gives a 98 by 18
        // path whose stroke just reaches the edges.
        painter.drawRect(QRectF(rect).adjusted(1, 1, -1, -1));
    }
}

void Label::setFramed(bool framed)
{
    if (framed_ == framed)
        return;
    framed_ = framed;
    repaintInPlace();
}

void paintPlainText(QPainter &painter, const QRect &rect, const LabelText &text)
{
    painter.setFont(text.font);
    painter.setPen(text.color);
    // Rows read left to right whatever the desktop's direction; visiblePart relies on it.
    painter.drawText(
        rect, int(text.alignment | Qt::AlignTop | Qt::TextSingleLine | Qt::TextForceLeftToRight),
        text.text);
}

} // namespace platform
