#pragma once

#include "typeset/face_class.h"
#include "typeset/writing_systems.h"
#include <QByteArray>
#include <QHash>
#include <QSet>

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

struct _FcCharSet;
struct _FcLangSet;
struct _FcPattern;

namespace typeset {

class FontFamilies;

// What fontconfig already knows of each family, read from the patterns it
// loaded at start-up, so asking it of every row costs no face opened; only
// where fontconfig leaves a face's spacing unset is the face read to tell
// whether it is monospaced. Each fact is read the first time it is asked for.
class FamilyFacts {
public:
    // Faces are chosen as a row draws them at `pixelSize`.
    FamilyFacts(std::shared_ptr<const FontFamilies> families, double pixelSize);
    ~FamilyFacts();
    FamilyFacts(const FamilyFacts &) = delete;
    FamilyFacts &operator=(const FamilyFacts &) = delete;

    // The number to ask about `family` by; -1 when it is not listed.
    int find(const QString &family);

    // The family's regular face has one advance for every character, or two,
    // one for narrow and one for wide ones, as fontconfig measures it; or,
    // where fontconfig does not say, the face says it is fixed-pitch or has one
    // advance for every printable ASCII character.
    bool monospace(int family);
    bool variable(int family);
    // An italic or oblique face of its own, not a slanted copy.
    bool realItalic(int family);
    // The face drawn for the style has colour glyphs.
    bool colour(int family, bool bold, bool italic);
    // The first of `characters` that the face drawn for the style has no glyph
    // for, or 0 when it has them all.
    char32_t firstMissing(int family, bool bold, bool italic, std::span<const char32_t> characters);
    // The same style of the family is installed in more than one file.
    bool installedTwice(int family);
    // The family was read from font files opened or dropped, not installed.
    bool openedFromFiles(int family);
    // The file of the face drawn for the style, and its index in it after a "#".
    QByteArray faceFile(int family, bool bold, bool italic);
    // One bit for each of Qt's writing systems the family supports, by the
    // values of QFontDatabase::WritingSystem.
    std::uint64_t writingSystems(int family);

    // The class of design of the family's regular face, where it is known
    // without opening the face: fontconfig says it is a symbol or decorative
    // face, or the face was read before; nothing when it must be read. What
    // the face says of itself comes first, then fontconfig's cursive and
    // fantasy aliases, then what its outlines measure.
    std::optional<FaceClass> faceClass(int family);
    // The same, reading the face where it must be.
    FaceClass readFaceClass(int family);
    // Every language fontconfig knows the orthography of, by its tag ("hu", "zh-tw").
    static std::vector<QByteArray> languages();
    // The face drawn for the style covers the whole orthography of `language`,
    // as fontconfig found when it read the face.
    bool coversLanguage(int family, bool bold, bool italic, const QByteArray &language);
    // How many characters of the orthography that face lacks; and, when at most
    // `most`, which, in order (none when it lacks more).
    int languageMissCount(int family, bool bold, bool italic, const QByteArray &language);
    std::vector<char32_t> languageMisses(int family, bool bold, bool italic,
                                         const QByteArray &language, int most);
    // The family whose row this family's row folds into, a row named by one of
    // its legacy names; -1 when it is a typographic family of its own.
    int foldsInto(int family);
    // The weight classes, Thin (0) to Black (8), and the width classes, Ultra
    // condensed (0) to Ultra expanded (8), as CSS names them.
    static constexpr int kClasses = 9;
    static int weightClass(double openTypeWeight);
    static int widthClass(double percent);
    // Whether one face of the family, or a variable face's range, has a weight
    // class from `lightest` to `boldest` and a width class from `narrowest` to `widest`.
    bool hasFaceWithin(int family, int lightest, int boldest, int narrowest, int widest);

private:
    struct Family;
    Family &at(int family);
    _FcCharSet *characters(int family, bool bold, bool italic);
    static _FcCharSet *unread();
    void readStyle(int family, int style);
    const _FcPattern *faceFor(Family &family, int style);

    std::shared_ptr<const FontFamilies> families_;
    double pixelSize_;
    std::vector<Family> facts_;
    // Each style's character sets, by family: fontconfig's own, referenced.
    std::vector<_FcCharSet *> characters_[4];
    QHash<QString, int> index_;
    WritingSystems writingSystems_;
    // Each style's request, substituted once.
    struct RequestDeleter {
        void operator()(_FcPattern *request) const;
    };
    std::unique_ptr<_FcPattern, RequestDeleter> requests_[4];
    // The families fontconfig's rules prefer for cursive and for fantasy, read once.
    std::optional<FaceClass> fontconfigClass(const _FcPattern *face);
    FaceClass decided(const _FcPattern *face, const FaceClasses::Read &read);
    bool genericsRead_ = false;
    QSet<QString> cursive_;
    QSet<QString> fantasy_;
    // By family: a FaceClass, or kClassUnknown; asked of every row on each choice.
    std::vector<std::int8_t> faceClasses_;
    static constexpr std::int8_t kClassUnknown = -1;
    // Each style's languages, by family: fontconfig's own, in the face's pattern.
    const _FcLangSet *languagesOf(int family, int style);
    std::vector<const _FcLangSet *> languageSets_[4];

    // By family: its row's family, read for all at once on the first ask.
    std::vector<int> foldsInto_;
    // By family and weight class: the width classes of its faces, one bit each;
    // read on the first ask, as a family of none until then.
    std::vector<std::array<std::uint16_t, kClasses>> classes_;
    std::vector<bool> classesRead_;
};

} // namespace typeset
