#pragma once

#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

struct _FcConfig;
struct _FcPattern;
struct _FcFontSet;

namespace platform {

// How fontconfig wants a face drawn, after its rules have run on the request.
struct FaceRendering {
    enum class Hinting { None, Slight, Medium, Full };
    bool antialias = true;
    Hinting hinting = Hinting::Slight;
    bool autohint = false;
    bool embeddedBitmap = true;
    bool embolden = false;
    // Sub-pixel order and LCD filter as fontconfig names them (FC_RGBA_*, FC_LCD_*).
    int rgba = 0;
    int lcdFilter = 0;
    // fontconfig's transform (xx, xy, yx, yy), e.g. its own synthetic oblique.
    double matrix[4] = {1, 0, 0, 1};
};

// One face file chosen for a family and style, and what must be faked on it.
struct FaceChoice {
    QByteArray file;
    // FC_INDEX: face number in a collection, named instance in the high 16 bits.
    int index = 0;
    FaceRendering rendering;
    bool syntheticBold = false;
    bool syntheticItalic = false;
};

// The families of the installed fonts, listed by fontconfig once. Choosing a face
// compares only the faces of the family asked for, so its cost does not grow
// with the number of fonts installed.
class FontFamilies {
public:
    // Over fontconfig's current configuration.
    FontFamilies();
    // Over the configuration in this file alone; no families if it does not load.
    explicit FontFamilies(const QString &configFile);
    ~FontFamilies();
    FontFamilies(const FontFamilies &) = delete;
    FontFamilies &operator=(const FontFamilies &) = delete;

    // Every family name once, in no particular order.
    QStringList names() const;
    bool contains(const QString &family) const { return faces_.contains(family); }
    // The face fontconfig prefers among the family's own faces, with its rendering
    // settings at `pixelSize`; nothing when no such family is listed.
    std::optional<FaceChoice> choose(const QString &family, bool bold, bool italic,
                                     double pixelSize) const;

private:
    void load();

    _FcConfig *config_ = nullptr;
    // Each family's faces, in fontconfig's own set so it can match over them.
    QHash<QString, _FcFontSet *> faces_;
};

} // namespace platform
