#pragma once

#include "typeset/character_map.h"
#include "typeset/face_design.h"
#include "typeset/font_families.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <memory>
#include <optional>

class QPainter;

namespace typeset {

class FaceCache;
class OpenFace;

struct SampleStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// Draws font samples with FreeType, HarfBuzz and FriBidi straight from the files
// fontconfig lists, so a face never seen before costs the same however many fonts
// are installed. GUI thread only.
class SamplePainter {
public:
    // Faces kept open: the eleven rows on screen, in two styles, and a margin.
    static constexpr std::size_t defaultOpenFaces = 24;
    // A row shapes at most this many UTF-16 units of its text, whole graphemes.
    static constexpr qsizetype mostShaped = 1024;

    explicit SamplePainter(std::shared_ptr<FontFamilies> families,
                           std::size_t openFaceLimit = defaultOpenFaces);
    ~SamplePainter();
    SamplePainter(const SamplePainter &) = delete;
    SamplePainter &operator=(const SamplePainter &) = delete;

    // Draws `text` on one left-to-right line in `family` at `pointSize`, top-aligned
    // in `rect`, clipped to it, in `color`, set with `settings`; false when the
    // family has no face that opens, so the caller draws the template face.
    bool paint(QPainter &painter, const QRect &rect, const QString &family, qreal pointSize,
               SampleStyle style, const QString &text, const QColor &color,
               const TypeSettings &settings = {});

    // How far `text` on one line in `family` at `pixelSize` advances the pen, in
    // pixels; nothing when the family has no face that opens.
    std::optional<double> advance(const QString &family, double pixelSize, SampleStyle style,
                                  const QString &text);

    // The axes and features of the face `family` is drawn in, in `style`: known
    // once that face has been drawn, and kept after it closes; nothing before.
    std::optional<FaceAbilities> abilities(const QString &family, SampleStyle style);
    // The ranges of the axes of that face, known as its abilities are; empty
    // for a face without axes or not drawn yet.
    std::vector<FaceDesign::AxisRange> axisRanges(const QString &family, SampleStyle style);
    // The same, opening the face to read them when they are not known yet;
    // nothing when no face opens.
    std::optional<FaceAbilities> readAbilities(const QString &family, SampleStyle style);
    // The scripts a sample of `text` is shaped in, which its features are asked
    // for: ISO 15924 tags such as 'Latn', sorted, each once; Common, 'Zyyy', for
    // text without letters.
    static std::vector<Tag> scriptsDrawn(const QString &text);

    // Every character of the face `family` is drawn in, in `style`; nothing when
    // no face opens.
    std::optional<CharacterMap> characterMap(const QString &family, SampleStyle style);
    // The glyph `code` is drawn with in that face at `pointSize`, at the
    // instance the type settings ask for; nothing when the face lacks it or
    // no longer opens.
    std::optional<GlyphFacts> glyphFacts(const QString &family, SampleStyle style, qreal pointSize,
                                         double dotsPerInch, char32_t code,
                                         const TypeSettings &settings = {});

    // The sample of its own main script to draw instead of `text`, which the
    // face `family` is drawn in, in `style`, lacks a character of; nothing when
    // it has them all, or has nothing of its own to draw, or does not open.
    std::optional<QString> ownSample(const QString &family, SampleStyle style, const QString &text);
    // Closes the faces open for `family` in `style`, at every size and instance
    // but `keptPixelSize`, as a window that has moved on to another family does
    // while the rows still draw it at that size.
    void closeFaces(const QString &family, SampleStyle style, double keptPixelSize = -1);

    // The listed family that fontconfig serves for `requested`, such as the one an
    // interface font's name stands for; empty when it serves none that is listed.
    QString servingFamily(const QString &requested);

    // The family's faces changed, as when it was installed: the faces chosen
    // for it are chosen again the next time it is drawn.
    void forgetFamily(const QString &family);

    const FontFamilies &families() const;
    // Font files read later add their families here.
    std::shared_ptr<FontFamilies> sharedFamilies() const;
    std::size_t openFaces() const;
    std::size_t openFaceLimit() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace typeset
