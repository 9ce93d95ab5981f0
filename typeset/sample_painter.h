#pragma once

#include "typeset/character_map.h"
#include "typeset/face_design.h"
#include "typeset/font_families.h"

#include <QCache>
#include <QColor>
#include <QHash>
#include <QRect>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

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

    explicit SamplePainter(std::shared_ptr<FontFamilies> families,
                           std::size_t openFaceLimit = defaultOpenFaces);
    ~SamplePainter();
    SamplePainter(const SamplePainter &) = delete;
    SamplePainter &operator=(const SamplePainter &) = delete;

    // Draws `text` on one left-to-right line in `family` at `pointSize`, top-aligned
    // in `rect`, clipped to it, in `color`; false when the family has no face that
    // opens, so the caller draws the template face.
    bool paint(QPainter &painter, const QRect &rect, const QString &family, qreal pointSize,
               SampleStyle style, const QString &text, const QColor &color);

    // How far `text` on one line in `family` at `pixelSize` advances the pen, in
    // pixels; nothing when the family has no face that opens.
    std::optional<double> advance(const QString &family, double pixelSize, SampleStyle style,
                                  const QString &text);

    // Every sample from now on is set this way: axes, features, optical size.
    void setTypeSettings(TypeSettings settings);
    const TypeSettings &typeSettings() const { return settings_; }
    // The axes and features of the face `family` is drawn in, in `style`: known
    // once that face has been drawn, and kept after it closes; nothing before.
    std::optional<FaceAbilities> abilities(const QString &family, SampleStyle style);
    // The same, opening the face to read them when they are not known yet;
    // nothing when no face opens.
    std::optional<FaceAbilities> readAbilities(const QString &family, SampleStyle style);

    // Every character of the face `family` is drawn in, in `style`; nothing when
    // no face opens.
    std::optional<CharacterMap> characterMap(const QString &family, SampleStyle style);
    // The glyph `code` is drawn with in that face at `pointSize`, at the
    // instance the type settings ask for; nothing when the face lacks it or
    // no longer opens.
    std::optional<GlyphFacts> glyphFacts(const QString &family, SampleStyle style, qreal pointSize,
                                         double dotsPerInch, char32_t code);

    // The listed family that fontconfig serves for `requested`, such as the one an
    // interface font's name stands for; empty when it serves none that is listed.
    QString servingFamily(const QString &requested);

    const FontFamilies &families() const { return *families_; }
    // Font files read later add their families here.
    std::shared_ptr<FontFamilies> sharedFamilies() const { return families_; }
    std::size_t openFaces() const;
    std::size_t openFaceLimit() const;

private:
    struct ChoiceKey {
        QString family;
        bool bold;
        bool italic;
        double pixelSize;
        friend bool operator==(const ChoiceKey &, const ChoiceKey &) = default;
        friend size_t qHash(const ChoiceKey &key, size_t seed = 0)
        {
            return qHashMulti(seed, key.family, key.bold, key.italic, key.pixelSize);
        }
    };
    std::optional<FaceChoice> choice(const QString &family, SampleStyle style, double pixelSize);
    // The face to draw `family` in, open, at the instance the type settings ask
    // for at `pointSize` when `set`; null when none opens.
    OpenFace *openFace(const QString &family, SampleStyle style, double pixelSize, bool set = false,
                       double pointSize = 0);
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
    TypeSettings settings_;
    // What each face drawn offers, read as it is first drawn and kept with the
    // family, a few hundred bytes each; and the face each family was drawn in.
    QHash<FaceFile, FaceDesign> designs_;
    QHash<StyleKey, FaceFile> drawnIn_;
    std::unique_ptr<FaceCache> cache_;
    // Choices are cheap to make again; the memo only spares repaints of rows on screen.
    QCache<ChoiceKey, std::optional<FaceChoice>> choices_{4096};
    // A match over every installed font: asked once for each name.
    QHash<QString, QString> serving_;
};

} // namespace typeset
