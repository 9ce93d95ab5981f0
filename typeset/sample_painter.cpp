#include "typeset/sample_painter.h"

#include "typeset/face_cache.h"
#include "typeset/glyph_drawing.h"
#include "typeset/one_line.h"
#include "typeset/open_face.h"
#include "typeset/own_sample.h"
#include "typeset/sample_characters.h"
#include "typeset/served_family.h"
#include "typeset/shaping.h"

#include <QCache>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QSet>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace typeset {

namespace {

std::vector<uint32_t> codePoints(const QString &text)
{
    const QList<uint> codes = text.toUcs4();
    return std::vector<uint32_t>(codes.cbegin(), codes.cend());
}

// Marks and characters that draw nothing take no room, so the label's cut by width
// lets any number of them through, and HarfBuzz takes longer than linear over them
// (32,767 zero-width spaces: 7.7 s a row, 1,024 of them 7 ms). A row shapes this much at most.
constexpr qsizetype kMostShaped = SamplePainter::mostShaped;

// The start of `text` that a row shapes: whole graphemes, unless the first one
// alone, such as a letter under thousands of marks, passes the bound.
QString shapedPart(const QString &text)
{
    if (text.size() <= kMostShaped)
        return text;
    // Whether a grapheme ends at the bound depends only on what comes before it and
    // the character after: the finder needs to see no further.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.constData(), kMostShaped + 1);
    finder.setPosition(kMostShaped);
    qsizetype cut = finder.isAtBoundary() ? kMostShaped : finder.toPreviousBoundary();
    if (cut <= 0)
        cut = text.at(kMostShaped - 1).isHighSurrogate() ? kMostShaped - 1 : kMostShaped;
    return text.left(cut);
}

// The weight and width set, where they choose among a family's static faces.
FontFamilies::Nearest nearestFace(const TypeSettings &settings)
{
    FontFamilies::Nearest nearest;
    if (!settings.staticFacesFollow)
        return nearest;
    for (const TypeSettings::Axis &axis : settings.axes) {
        if (axis.tag == makeTag("wght"))
            nearest.weight = axis.value;
        else if (axis.tag == makeTag("wdth"))
            nearest.width = axis.value;
    }
    return nearest;
}

} // namespace

// What the painter keeps between samples, out of its header.
struct SamplePainter::Private {
    Private(std::shared_ptr<FontFamilies> families, std::size_t openFaceLimit)
        : families_(std::move(families)), cache_(std::make_unique<FaceCache>(openFaceLimit))
    {
    }

    struct ChoiceKey {
        QString family;
        bool bold;
        bool italic;
        double pixelSize;
        double weight = -1;
        double width = -1;
        friend bool operator==(const ChoiceKey &, const ChoiceKey &) = default;
        friend size_t qHash(const ChoiceKey &key, size_t seed = 0)
        {
            return qHashMulti(seed, key.family, key.bold, key.italic, key.pixelSize, key.weight,
                              key.width);
        }
    };
    std::optional<FaceChoice> choice(const QString &family, SampleStyle style, double pixelSize,
                                     FontFamilies::Nearest nearest = {});
    // The face to draw `family` in, open, at the instance `settings` ask for at
    // `pointSize` when drawing; null when none opens.
    OpenFace *openFace(const QString &family, SampleStyle style, double pixelSize,
                       const TypeSettings *settings = nullptr, double pointSize = 0);
    struct FaceFile {
        QByteArray file;
        int index;
        friend bool operator==(const FaceFile &, const FaceFile &) = default;
        friend size_t qHash(const FaceFile &key, size_t seed = 0)
        {
            return qHashMulti(seed, key.file, key.index);
        }
    };
    struct StyleKey {
        QString family;
        bool bold;
        bool italic;
        friend bool operator==(const StyleKey &, const StyleKey &) = default;
        friend size_t qHash(const StyleKey &key, size_t seed = 0)
        {
            return qHashMulti(seed, key.family, key.bold, key.italic);
        }
    };

    std::shared_ptr<FontFamilies> families_;
    // What each face drawn offers, read as it is first drawn and kept with the
    // family, a kilobyte or so each; and the face each family was drawn in.
    QHash<FaceFile, FaceDesign> designs_;
    QHash<StyleKey, FaceFile> drawnIn_;
    std::unique_ptr<FaceCache> cache_;
    // Choices are cheap to make again; the memo only spares repaints of rows on screen.
    QCache<ChoiceKey, std::optional<FaceChoice>> choices_{4096};
    // What each face drawn with own samples maps, and its own sample: a walk of
    // its cmap, kept for a few screens of rows.
    struct OwnSample {
        CharacterMap map;
        QString sample;
    };
    QCache<StyleKey, OwnSample> ownSamples_{64};
    // A match over every installed font: asked once for each name.
    QHash<QString, QString> serving_;
};

SamplePainter::SamplePainter(std::shared_ptr<FontFamilies> families, std::size_t openFaceLimit)
    : d(std::make_unique<Private>(std::move(families), openFaceLimit))
{
}

const FontFamilies &SamplePainter::families() const
{
    return *d->families_;
}

std::shared_ptr<FontFamilies> SamplePainter::sharedFamilies() const
{
    return d->families_;
}

SamplePainter::~SamplePainter() = default;

std::size_t SamplePainter::openFaces() const
{
    return d->cache_->openFaces();
}

std::size_t SamplePainter::openFaceLimit() const
{
    return d->cache_->capacity();
}

QString SamplePainter::servingFamily(const QString &requested)
{
    if (d->families_->contains(requested))
        return requested;
    if (const auto known = d->serving_.constFind(requested); known != d->serving_.cend())
        return *known;
    QString served = servedFamily(requested);
    if (!d->families_->contains(served))
        served.clear();
    d->serving_.insert(requested, served);
    return served;
}

std::optional<FaceChoice> SamplePainter::Private::choice(const QString &family, SampleStyle style,
                                                         double pixelSize,
                                                         FontFamilies::Nearest nearest)
{
    const ChoiceKey key{family, style.bold, style.italic, pixelSize, nearest.weight, nearest.width};
    if (const std::optional<FaceChoice> *made = choices_.object(key))
        return *made;
    auto *made = new std::optional<FaceChoice>(
        families_->chooseNearest(family, style.bold, style.italic, pixelSize, nearest));
    const std::optional<FaceChoice> chosen = *made;
    choices_.insert(key, made);
    return chosen;
}

OpenFace *SamplePainter::Private::openFace(const QString &family, SampleStyle style,
                                           double pixelSize, const TypeSettings *settings,
                                           double pointSize)
{
    const std::optional<FaceChoice> chosen = choice(
        family, style, pixelSize, settings ? nearestFace(*settings) : FontFamilies::Nearest());
    if (!chosen)
        return nullptr;
    const FaceFile file{chosen->file, chosen->index};
    auto design = designs_.constFind(file);
    if (design == designs_.cend()) {
        // Read as the face is first drawn, whatever is set: a mark for what a face
        // lacks then shows at once, for every face already seen.
        OpenFace *opened = cache_->face(*chosen, pixelSize);
        if (!opened)
            return nullptr;
        design = designs_.insert(file, opened->design());
    }
    if (settings)
        drawnIn_.insert(StyleKey{family, style.bold, style.italic}, file);
    const Instance instance = settings ? instanceFor(*design, *settings, pointSize) : Instance();
    return cache_->face(*chosen, pixelSize, instance);
}

bool SamplePainter::paint(QPainter &painter, const QRect &rect, const QString &family,
                          qreal pointSize, SampleStyle style, const QString &text,
                          const QColor &color, const TypeSettings &settings)
{
    const QPaintDevice *device = painter.device();
    if (!device || pointSize <= 0)
        return false;
    const double ratio = device->devicePixelRatioF();
    const double pixelSize = pointSize * device->logicalDpiY() / 72.0 * ratio;
    OpenFace *face = d->openFace(family, style, pixelSize, &settings, pointSize);
    if (!face)
        return false;
    if (rect.isEmpty() || text.isEmpty())
        return true;

    QImage line(int(std::ceil(rect.width() * ratio)), int(std::ceil(rect.height() * ratio)),
                QImage::Format_ARGB32_Premultiplied);
    if (line.isNull())
        return true;
    line.fill(Qt::transparent);
    std::vector<PlacedGlyph> glyphs;
    const double width = shape(*face, codePoints(oneLine(shapedPart(text))), line.width(), glyphs,
                               shapingFeatures(settings));
    drawGlyphs(line, *face, glyphs, std::round(face->ascent()), color, style.underline ? width : 0);
    line.setDevicePixelRatio(ratio);
    // Laid out from the right, a line that fits ends at the place's right edge.
    const double spare = line.width() - std::ceil(width);
    const double shift =
        painter.layoutDirection() == Qt::RightToLeft && spare > 0 ? spare / ratio : 0;
    painter.drawImage(QPointF(rect.left() + shift, rect.top()), line);
    return true;
}

std::optional<double> SamplePainter::advance(const QString &family, double pixelSize,
                                             SampleStyle style, const QString &text)
{
    OpenFace *face = d->openFace(family, style, pixelSize);
    if (!face)
        return std::nullopt;
    std::vector<PlacedGlyph> glyphs;
    return shape(*face, codePoints(text), std::numeric_limits<double>::max(), glyphs);
}

std::optional<CharacterMap> SamplePainter::characterMap(const QString &family, SampleStyle style)
{
    // Every size of a face has the same cmap.
    constexpr double kAnySize = 16;
    OpenFace *face = d->openFace(family, style, kAnySize);
    if (!face)
        return std::nullopt;
    return readCharacterMap(*face);
}

std::optional<GlyphFacts> SamplePainter::glyphFacts(const QString &family, SampleStyle style,
                                                    qreal pointSize, double dotsPerInch,
                                                    char32_t code, const TypeSettings &settings)
{
    if (pointSize <= 0 || dotsPerInch <= 0)
        return std::nullopt;
    OpenFace *face =
        d->openFace(family, style, pointSize * dotsPerInch / 72.0, &settings, pointSize);
    if (!face)
        return std::nullopt;
    return readGlyphFacts(*face, code);
}

void SamplePainter::closeFaces(const QString &family, SampleStyle style, double keptPixelSize)
{
    // The choice depends on the size only for faces of bitmap strikes, which
    // may be a file to each size: every size chosen lately is closed.
    QSet<Private::FaceFile> files;
    for (const Private::ChoiceKey &key : d->choices_.keys()) {
        if (key.family != family || key.bold != style.bold || key.italic != style.italic)
            continue;
        if (const std::optional<FaceChoice> *made = d->choices_.object(key); made && *made)
            files.insert(Private::FaceFile{(*made)->file, (*made)->index});
    }
    for (const Private::FaceFile &file : std::as_const(files))
        d->cache_->close(file.file, file.index, keptPixelSize);
}

std::optional<FaceAbilities> SamplePainter::abilities(const QString &family, SampleStyle style)
{
    const auto drawn = d->drawnIn_.constFind(Private::StyleKey{family, style.bold, style.italic});
    if (drawn == d->drawnIn_.cend())
        return std::nullopt;
    const auto design = d->designs_.constFind(*drawn);
    return design == d->designs_.cend() ? std::nullopt
                                        : std::optional<FaceAbilities>(design->abilities);
}

std::vector<FaceDesign::AxisRange> SamplePainter::axisRanges(const QString &family,
                                                             SampleStyle style)
{
    const auto drawn = d->drawnIn_.constFind(Private::StyleKey{family, style.bold, style.italic});
    if (drawn == d->drawnIn_.cend())
        return {};
    const auto design = d->designs_.constFind(*drawn);
    return design == d->designs_.cend() ? std::vector<FaceDesign::AxisRange>() : design->axes;
}

void SamplePainter::forgetFamily(const QString &family)
{
    for (const Private::ChoiceKey &key : d->choices_.keys()) {
        if (key.family == family)
            d->choices_.remove(key);
    }
    for (const Private::StyleKey &key : d->ownSamples_.keys()) {
        if (key.family == family)
            d->ownSamples_.remove(key);
    }
    for (auto it = d->drawnIn_.begin(); it != d->drawnIn_.end();) {
        if (it.key().family == family)
            it = d->drawnIn_.erase(it);
        else
            ++it;
    }
}

std::optional<QString> SamplePainter::ownSample(const QString &family, SampleStyle style,
                                                const QString &text)
{
    const Private::StyleKey key{family, style.bold, style.italic};
    Private::OwnSample *own = d->ownSamples_.object(key);
    if (!own) {
        std::optional<CharacterMap> map = characterMap(family, style);
        if (!map)
            return std::nullopt;
        own = new Private::OwnSample{std::move(*map), {}};
        own->sample = ownSampleOf(own->map);
        d->ownSamples_.insert(key, own);
    }
    if (own->sample.isEmpty())
        return std::nullopt;
    for (const char32_t c : charactersToDraw(shapedPart(text))) {
        if (!own->map.contains(c))
            return own->sample;
    }
    return std::nullopt;
}

std::vector<Tag> SamplePainter::scriptsDrawn(const QString &text)
{
    std::vector<Tag> scripts;
    for (const hb_script_t script : runScripts(codePoints(oneLine(shapedPart(text)))))
        scripts.push_back(hb_script_to_iso15924_tag(script));
    if (scripts.empty())
        scripts.push_back(hb_script_to_iso15924_tag(HB_SCRIPT_COMMON));
    std::sort(scripts.begin(), scripts.end());
    scripts.erase(std::unique(scripts.begin(), scripts.end()), scripts.end());
    return scripts;
}

std::optional<FaceAbilities> SamplePainter::readAbilities(const QString &family, SampleStyle style)
{
    if (std::optional<FaceAbilities> known = abilities(family, style))
        return known;
    // The size matters only to a face of bitmap strikes, and not to what it offers.
    constexpr double kAnySize = 16;
    const std::optional<FaceChoice> chosen = d->choice(family, style, kAnySize);
    if (!chosen)
        return std::nullopt;
    const Private::FaceFile file{chosen->file, chosen->index};
    auto design = d->designs_.constFind(file);
    if (design == d->designs_.cend()) {
        std::optional<FaceDesign> read = d->cache_->design(*chosen, kAnySize);
        if (!read)
            return std::nullopt;
        design = d->designs_.insert(file, std::move(*read));
    }
    d->drawnIn_.insert(Private::StyleKey{family, style.bold, style.italic}, file);
    return design->abilities;
}

} // namespace typeset
