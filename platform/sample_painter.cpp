/*
 * Draws one line of text in a face found by family name, shaping it with HarfBuzz and compositing
 * the glyph images itself. Painting resolves family, style and pixel size to an open face, cuts
 * the text to what can show, splits it into runs, shapes them into placed glyphs and blends these
 * into a transparent image at device resolution, which the painter then draws. Measuring shares
 * the face lookup and the shaping but draws nothing. The choice of face is memoised here, while
 * open faces live in a cache built with a limit.
 */
#include "platform/sample_painter.h"

#include "platform/face_cache.h"
#include "platform/visible_part.h"

#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <fribidi.h>
#include <limits>
#include <numeric>
#include <vector>

namespace platform {

namespace {

// A stretch of characters shaped as one piece. Start and length count code points in logical
// order, and an odd level means right to left.
struct Run {
    int start = 0;
    int length = 0;
    FriBidiLevel level = 0;
    hb_script_t script = HB_SCRIPT_COMMON;
};

// x is in device pixels from the left edge of the line; y counts upwards from the baseline, so
// painting subtracts it.
struct PlacedGlyph {
    unsigned index;
    double x;
    double y;
};

bool isNeutralScript(hb_script_t script)
{
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED ||
           script == HB_SCRIPT_UNKNOWN;
}

// Runs of one embedding level and one script, in visual order from the left.
std::vector<Run> visualRuns(const std::vector<uint32_t> &text)
{
    const int n = int(text.size());
    std::vector<FriBidiCharType> types(text.size());
    std::vector<FriBidiBracketType> brackets(text.size());
    std::vector<FriBidiLevel> levels(text.size(), 0);
    std::vector<FriBidiStrIndex> order(text.size());
    std::iota(order.begin(), order.end(), 0);
    fribidi_get_bidi_types(text.data(), n, types.data());
    fribidi_get_bracket_types(text.data(), n, types.data(), brackets.data());
    // Rows read left to right whatever their text, as Qt's TextForceLeftToRight has it.
    FriBidiParType direction = FRIBIDI_PAR_LTR;
    // The reordering permutes order along with the characters, so that order[v] ends up as the
    // logical index of the character shown at place v.
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &direction,
                                            levels.data()) == 0 ||
        fribidi_reorder_line(0, types.data(), n, 0, direction, levels.data(), nullptr,
                             order.data()) == 0) {
        // Either call reports failure as zero; the text then falls back to one left-to-right level
        // in logical order.
        std::fill(levels.begin(), levels.end(), 0);
        std::iota(order.begin(), order.end(), 0);
    }

    // Marks and punctuation belong to the script around them.
    hb_unicode_funcs_t *unicode = hb_unicode_funcs_get_default();
    std::vector<hb_script_t> scripts(text.size());
    hb_script_t current = HB_SCRIPT_COMMON;
    // Going forward, a neutral character takes the script before it. Those at the very start have
    // none yet and stay neutral for the second pass.
    for (int i = 0; i < n; ++i) {
        const hb_script_t script = hb_unicode_script(unicode, text[std::size_t(i)]);
        if (!isNeutralScript(script))
            current = script;
        scripts[std::size_t(i)] = isNeutralScript(script) ? current : script;
    }
    // Going backward, the leading neutrals take the first real script after them, so the bracket
    // in "(a" is shaped as Latin. Text of neutrals alone stays common.
    hb_script_t next = HB_SCRIPT_COMMON;
    for (int i = n - 1; i >= 0; --i) {
        if (!isNeutralScript(scripts[std::size_t(i)]))
            next = scripts[std::size_t(i)];
        else
            scripts[std::size_t(i)] = next;
    }

    std::vector<Run> runs;
    std::vector<int> runOf(text.size());
    for (int i = 0; i < n; ++i) {
        const auto at = std::size_t(i);
        if (runs.empty() || runs.back().level != levels[at] || runs.back().script != scripts[at])
            runs.push_back({i, 0, levels[at], scripts[at]});
        ++runs.back().length;
        runOf[at] = int(runs.size()) - 1;
    }
    std::vector<Run> visual;
    visual.reserve(runs.size());
    int last = -1;
    // The characters of a run stay side by side after reordering, so a run is listed once, when
    // the order first reaches it. For a, b, two Hebrew letters and c, the order 0 1 3 2 4 passes
    // runs 0 0 1 1 2 and lists three.
    for (const FriBidiStrIndex logical : order) {
        const int run = runOf[std::size_t(logical)];
        if (run != last)
            visual.push_back(runs[std::size_t(run)]);
        last = run;
    }
    return visual;
}

// Shapes the text from the left until `width` device pixels are filled; returns
// the pen position reached.
double shape(OpenFace &face, const std::vector<uint32_t> &text, double width,
             std::vector<PlacedGlyph> &glyphs)
{
    hb_buffer_t *buffer = hb_buffer_create();
    const double scale = face.unitScale();
    double pen = 0;
    for (const Run &run : visualRuns(text)) {
        // Runs come from the left, so once the pen is past the width the rest cannot show. A run
        // already begun is shaped whole, which is why the returned position can exceed the width.
        if (pen > width)
            break;
        hb_buffer_clear_contents(buffer);
        // The whole text goes in with the run marked by offset and length, so HarfBuzz sees the
        // neighbouring characters as context; joining scripts need it at the edges of a run.
        hb_buffer_add_utf32(buffer, text.data(), int(text.size()), unsigned(run.start), run.length);
        hb_buffer_set_direction(buffer, run.level & 1 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer, run.script);
        hb_buffer_set_language(buffer, hb_language_get_default());
        hb_shape(face.shaper(), buffer, nullptr, 0);
        unsigned count = 0;
        const hb_glyph_info_t *info = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t *position = hb_buffer_get_glyph_positions(buffer, &count);
        // HarfBuzz returns right-to-left runs in visual order too, so the pen moves rightwards for
        // both directions. After shaping, the codepoint field holds a glyph index, not a
        // character.
        for (unsigned i = 0; i < count; ++i) {
            glyphs.push_back({info[i].codepoint, pen + position[i].x_offset * scale,
                              position[i].y_offset * scale});
            double advance = position[i].x_advance * scale;
            // On whole pixels Qt takes the hinted advance, which emboldening widens,
            // and rounds every advance, kerning included; at fractional positions it
            // takes the design advance as it is.
            if (!face.fractionalPositions()) {
                // Glyphs with no advance, such as combining marks, are not widened. An advance of
                // 7.4 with 1 for emboldening becomes 8.4 and then 8.
                if (advance != 0 && face.emboldenAdvance() > 0)
                    advance += face.emboldenAdvance();
                advance = std::round(advance);
            }
            pen += advance;
        }
    }
    hb_buffer_destroy(buffer);
    return pen;
}

// Lays coverage over `target` in the premultiplied colour `ink`.
void blendCoverage(QImage &target, const QImage &coverage, int left, int top, QRgb ink)
{
    // Glyphs may hang over the edges of the line, so only the overlap is walked; without one the
    // loops make no pass.
    const QRect area = QRect(left, top, coverage.width(), coverage.height()) & target.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const uchar *in = coverage.constScanLine(y - top);
        auto *out = reinterpret_cast<QRgb *>(target.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const unsigned a = in[x - left];
            if (a == 0)
                continue;
            const QRgb src = a == 255 ? ink
                                      : qRgba(qRed(ink) * a / 255, qGreen(ink) * a / 255,
                                              qBlue(ink) * a / 255, qAlpha(ink) * a / 255);
            // What the source leaves uncovered keeps the old pixel. Opaque black at coverage 128
            // gives alpha 128 and keep 127, so opaque white falls to 127 per colour and its alpha
            // stays 128 + 127 = 255.
            const unsigned keep = 255 - qAlpha(src);
            const QRgb dst = out[x];
            out[x] =
                qRgba(qRed(src) + qRed(dst) * keep / 255, qGreen(src) + qGreen(dst) * keep / 255,
                      qBlue(src) + qBlue(dst) * keep / 255, qAlpha(src) + qAlpha(dst) * keep / 255);
        }
    }
}

// Lays an image that brings its own premultiplied colours over the target, with the same sum as
// blendCoverage() but no ink.
void blendColour(QImage &target, const QImage &colour, int left, int top)
{
    const QRect area = QRect(left, top, colour.width(), colour.height()) & target.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(colour.constScanLine(y - top));
        auto *out = reinterpret_cast<QRgb *>(target.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb src = in[x - left];
            const unsigned keep = 255 - qAlpha(src);
            const QRgb dst = out[x];
            out[x] =
                qRgba(qRed(src) + qRed(dst) * keep / 255, qGreen(src) + qGreen(dst) * keep / 255,
                      qBlue(src) + qBlue(dst) * keep / 255, qAlpha(src) + qAlpha(dst) * keep / 255);
        }
    }
}

} // namespace

SamplePainter::SamplePainter(std::shared_ptr<const FontFamilies> families,
                             std::size_t openFaceLimit)
    : families_(std::move(families)), cache_(std::make_unique<FaceCache>(openFaceLimit))
{
}

SamplePainter::~SamplePainter() = default;

// Built on first use and shared by the calls that come through paintSample(), so they reuse one
// memo and one set of open faces.
SamplePainter &SamplePainter::instance()
{
    static SamplePainter painter(std::make_shared<FontFamilies>());
    return painter;
}

std::size_t SamplePainter::openFaces() const
{
    return cache_->openFaces();
}

std::size_t SamplePainter::openFaceLimit() const
{
    return cache_->capacity();
}

// The reference points into the memo, so use it before the next call, which may insert or clear. A
// family that yields no face is remembered as an empty choice and not searched for again.
const std::optional<FaceChoice> &SamplePainter::choice(const QString &family, SampleStyle style,
                                                       double pixelSize)
{
    // Bold without italic at size 16 in Serif gives "1016:Serif". The family stands last, so no
    // character in its name can be mistaken for another field.
    const QString key = QString::number(int(style.bold)) + QString::number(int(style.italic)) +
                        QString::number(pixelSize) + QLatin1Char(':') + family;
    if (auto found = choices_.constFind(key); found != choices_.cend())
        return *found;
    // Choices are cheap to make again; the memo only spares repaints of rows on screen.
    if (choices_.size() > 4096)
        choices_.clear();
    return *choices_.insert(key, families_->choose(family, style.bold, style.italic, pixelSize));
}

// Returns null when the family yields no choice, which makes paint() return false and advance()
// return nothing.
OpenFace *SamplePainter::openFace(const QString &family, SampleStyle style, double pixelSize)
{
    const std::optional<FaceChoice> &chosen = choice(family, style, pixelSize);
    return chosen ? cache_->face(*chosen, pixelSize) : nullptr;
}

// False means nothing was drawn: there is no device, no positive size or no face. True means a
// face was found, even where there was nothing to draw.
bool SamplePainter::paint(QPainter &painter, const QRect &rect, const QString &family,
                          qreal pointSize, SampleStyle style, const QString &text,
                          const QColor &color)
{
    const QPaintDevice *device = painter.device();
    if (!device || pointSize <= 0)
        return false;
    const double ratio = device->devicePixelRatioF();
    // Points become device pixels: 12 points at 96 dpi and a ratio of 2 give 12 * 96 / 72 * 2 =
    // 32.
    const double pixelSize = pointSize * device->logicalDpiY() / 72.0 * ratio;
    OpenFace *face = openFace(family, style, pixelSize);
    if (!face)
        return false;
    // Tested after the face lookup, so that an empty text or rectangle still tells whether the
    // family can be drawn.
    if (rect.isEmpty() || text.isEmpty())
        return true;

    // Sized in device pixels and rounded up, so a fractional ratio loses no edge: 101 wide at 1.5
    // gives 152. The blend functions rely on the premultiplied format.
    QImage line(int(std::ceil(rect.width() * ratio)), int(std::ceil(rect.height() * ratio)),
                QImage::Format_ARGB32_Premultiplied);
    if (line.isNull())
        return true;
    line.fill(Qt::transparent);
    // Shaping takes code points, so a surrogate pair has to become a single unit.
    const QList<uint> codes = visiblePart(text, rect.width()).toUcs4();
    std::vector<uint32_t> units(codes.cbegin(), codes.cend());
    // A sample is one line: breaks and tabs show as the spaces Qt makes of them.
    for (uint32_t &c : units) {
        if (c == '\n' || c == '\r' || c == '\t' || c == 0x2028 || c == 0x2029)
            c = ' ';
    }
    std::vector<PlacedGlyph> glyphs;
    const double width = shape(*face, units, line.width(), glyphs);

    const QRgb ink = color.rgba64().premultiplied().toArgb32();
    const double baseline = std::round(face->ascent());
    for (const PlacedGlyph &placed : glyphs) {
        // Skips instead of stopping, because shaping offsets can place a later glyph further left
        // than this one.
        if (placed.x > line.width())
            continue;
        int x = int(std::lround(placed.x));
        int subpixel = 0;
        if (face->fractionalPositions()) {
            // Quarter pixels, rounded down, as Qt's glyph cache places them.
            const double left = std::floor(placed.x);
            x = int(left);
            // At 10.6 the pixel is 10 and the quarter 2; at -0.25 they are -1 and 3.
            subpixel = std::clamp(int(std::floor((placed.x - left) * 4)), 0, 3);
        }
        const GlyphImage &glyph = face->glyph(placed.index, subpixel);
        // A glyph without an image needs no drawing, and shape() has already moved the pen past
        // it.
        if (glyph.image.isNull())
            continue;
        const int gx = x + glyph.left;
        // Rows count downwards: with the baseline at 20, a glyph raised by 1 whose top is 14
        // starts at row 5.
        const int gy = int(baseline - std::lround(placed.y)) - glyph.top;
        // Alpha8 images hold coverage only and take the text colour; others are read as 32-bit
        // premultiplied pixels with colours of their own.
        if (glyph.image.format() == QImage::Format_Alpha8)
            blendCoverage(line, glyph.image, gx, gy, ink);
        else
            blendColour(line, glyph.image, gx, gy);
    }
    if (style.underline) {
        // The position counts downwards from the baseline, so 20 and 1.3 give row 22. The
        // thickness is at least one pixel, or small sizes would lose the line.
        const int top = int(baseline + std::ceil(face->underlinePosition()));
        const int thickness = std::max(1, int(std::lround(face->underlineThickness())));
        // The pen may have run past the image, so the bar stops at whichever ends first. Below one
        // pixel the bar is a null image, and filling and blending it do nothing.
        QImage bar(int(std::floor(std::min<double>(width, line.width()))), thickness,
                   QImage::Format_Alpha8);
        bar.fill(255);
        blendCoverage(line, bar, 0, top, ink);
    }
    // With the ratio set, Qt draws the image at its logical size; without it, a ratio of 2 would
    // show the text twice as large.
    line.setDevicePixelRatio(ratio);
    painter.drawImage(QPointF(rect.topLeft()), line);
    return true;
}

// Measures in device pixels, as pixelSize is given. The unlimited width keeps shape() from
// stopping early, so the result covers the whole text.
std::optional<double> SamplePainter::advance(const QString &family, double pixelSize,
                                             SampleStyle style, const QString &text)
{
    OpenFace *face = openFace(family, style, pixelSize);
    if (!face)
        return std::nullopt;
    const QList<uint> codes = text.toUcs4();
    const std::vector<uint32_t> units(codes.cbegin(), codes.cend());
    std::vector<PlacedGlyph> glyphs;
    return shape(*face, units, std::numeric_limits<double>::max(), glyphs);
}

bool paintSample(QPainter &painter, const QRect &rect, const QString &family, qreal pointSize,
                 SampleStyle style, const QString &text, const QColor &color)
{
    return SamplePainter::instance().paint(painter, rect, family, pointSize, style, text, color);
}

} // namespace platform
