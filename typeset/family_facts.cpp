/*
 * Answers questions about font families by row number, drawing each fact from fontconfig's
 * patterns when it is first asked for and keeping many of the answers. The constructor numbers the
 * families, find() turns a name into its row, and the other questions take that row. Where a
 * question is about one style, faceFor() picks the family's face for it, and the style's two bits
 * index the tables kept per style. The patterns are borrowed from the shared FontFamilies, whose
 * faces must outlive the facts. Face classes and fixed pitch may need the font file itself,
 * through FaceClasses and FacePitch.
 */
#include "typeset/family_facts.h"

#include "typeset/face_class.h"
#include "typeset/face_pitch.h"
#include "typeset/font_families.h"
#include "typeset/fontconfig_pattern.h"
#include "typeset/writing_systems.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace typeset {

namespace {

bool boolOf(const FcPattern *p, const char *object)
{
    FcBool value;
    // A missing property reads as false.
    return FcPatternGetBool(p, object, 0, &value) == FcResultMatch && value != FcFalse;
}

int intOf(const FcPattern *p, const char *object, int fallback)
{
    int value;
    return FcPatternGetInteger(p, object, 0, &value) == FcResultMatch ? value : fallback;
}

// Bold and italic as two bits.
int styleOf(bool bold, bool italic)
{
    return (bold ? 1 : 0) | (italic ? 2 : 0);
}

} // namespace

// What is known of one row. Each flag ending in Read tells an answer of false or zero from a
// question not yet asked; familyRead is the one for realItalic. `colour` has no flag: it is
// indexed by style and filled along with that style's character set. `faces` is borrowed and not
// freed here.
struct FamilyFacts::Family {
    QString name;
    FcFontSet *faces;
    bool colour[4] = {};
    bool familyRead = false;
    bool monospaceRead = false;
    bool monospace = false;
    bool realItalic = false;
    bool installedTwiceRead = false;
    bool installedTwice = false;
    bool writingSystemsRead = false;
    std::uint64_t writingSystems = 0;
};

// Rows follow the iteration order of faces_, and a row is the same index in facts_ and in the
// per-style tables. No face is examined yet; the tables are only filled with the unread() mark.
FamilyFacts::FamilyFacts(std::shared_ptr<const FontFamilies> families, double pixelSize)
    : families_(std::move(families)), pixelSize_(pixelSize)
{
    facts_.reserve(std::size_t(families_->faces_.size()));
    index_.reserve(families_->faces_.size());
    for (auto it = families_->faces_.cbegin(); it != families_->faces_.cend(); ++it) {
        index_.insert(it.key(), int(facts_.size()));
        facts_.push_back(Family{it.key(), it.value()});
    }
    for (auto &characters : characters_)
        characters.assign(facts_.size(), unread());
    // The same mark under another type: it is only compared, never followed.
    for (auto &languages : languageSets_)
        languages.assign(facts_.size(), reinterpret_cast<const FcLangSet *>(unread()));
}

// Stands for a character set not yet read; none is, for a face without one.
FcCharSet *FamilyFacts::unread()
{
    static char mark;
    // Only the address matters. It must not be passed to fontconfig, which would take the one byte
    // behind it for a character set.
    return reinterpret_cast<FcCharSet *>(&mark);
}

void FamilyFacts::RequestDeleter::operator()(FcPattern *request) const
{
    FcPatternDestroy(request);
}

FamilyFacts::~FamilyFacts()
{
    // Gives back the references readStyle() took. Language sets are left alone, being borrowed
    // from their patterns.
    for (const auto &style : characters_) {
        for (FcCharSet *characters : style) {
            if (characters && characters != unread())
                FcCharSetDestroy(characters);
        }
    }
}

int FamilyFacts::find(const QString &family)
{
    // -1 for a name without a row; callers must check, since the other methods take a row as it
    // comes.
    return index_.value(family, -1);
}

FamilyFacts::Family &FamilyFacts::at(int family)
{
    Family &facts = facts_.at(std::size_t(family));
    if (!facts.familyRead) {
        facts.familyRead = true;
        for (int i = 0; i < facts.faces->nfont; ++i) {
            const int slant = intOf(facts.faces->fonts[i], FC_SLANT, FC_SLANT_ROMAN);
            // One slanted face is enough, italic or oblique; a face that states no slant counts as
            // upright.
            facts.realItalic = facts.realItalic || slant != FC_SLANT_ROMAN;
        }
    }
    return facts;
}

// A style is read once its character set is no longer unread(), if only as none.
void FamilyFacts::readStyle(int family, int style)
{
    FcCharSet *&set = characters_[style][std::size_t(family)];
    // Set before anything can return, so that a style without a face or a character set counts as
    // read and is not looked for again.
    set = nullptr;
    Family &facts = facts_.at(std::size_t(family));
    const FcPattern *face = faceFor(facts, style);
    if (!face)
        return;
    FcCharSet *characters;
    // The copy is a new reference to the same set, given back by the destructor.
    if (FcPatternGetCharSet(face, FC_CHARSET, 0, &characters) == FcResultMatch)
        set = FcCharSetCopy(characters);
    // Read in the same pass, which is why colour() asks for the characters first.
    facts.colour[style] = boolOf(face, FC_COLOR);
}

// The face FcFontSetMatch would pick for a row, found for every row at once:
// the request is made ready once for each style, since only the family name
// changes, and sorting the family's few faces skips the render preparation a
// match runs. Both took 170 µs a family, 3.3 s to read 20,000 families.
const FcPattern *FamilyFacts::faceFor(Family &family, int style)
{
    FcFontSet *faces = family.faces;
    // A lone face stands for each of the four styles, so its family needs no request and no
    // sorting.
    if (faces->nfont <= 1)
        return faces->nfont == 1 ? faces->fonts[0] : nullptr;
    FcPattern *request = requests_[style].get();
    if (!request) {
        requests_[style].reset(FcPatternCreate());
        request = requests_[style].get();
        // Bit 0 asks for bold and bit 1 for italic, so style 3 asks for both.
        FcPatternAddInteger(request, FC_WEIGHT, style & 1 ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddInteger(request, FC_SLANT, style & 2 ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
        FcPatternAddDouble(request, FC_PIXEL_SIZE, pixelSize_);
        // The configuration's rules go first, and the defaults then fill in only what is still
        // unset.
        FcConfigSubstitute(families_->config_, request, FcMatchPattern);
        FcDefaultSubstitute(request);
    }
    // The family alone: every face of the set carries it, so the family scores
    // each the same, as it does in a match that starts with it.
    const QByteArray name = family.name.toUtf8();
    // The request is shared by all the rows, so the name left by the previous one has to go first,
    // or it would still take part in the scoring.
    FcPatternDel(request, FC_FAMILY);
    FcPatternAddString(request, FC_FAMILY, reinterpret_cast<const FcChar8 *>(name.constData()));
    FcResult result;
    FcFontSet *sorted =
        FcFontSetSort(families_->config_, &faces, 1, request, FcFalse, nullptr, &result);
    // The family's own set keeps the face alive once the sorted set lets it go.
    const FcPattern *best = sorted && sorted->nfont > 0 ? sorted->fonts[0] : nullptr;
    if (sorted)
        FcFontSetSortDestroy(sorted);
    return best;
}

// The file and index of the face picked for a style, in the form faceKey() gives: index 1 of
// /a/b.ttc is "/a/b.ttc#1". Empty when there is no face or it names no file. The answer is not
// kept, so a family of several faces is sorted again on each call.
QByteArray FamilyFacts::faceFile(int family, bool bold, bool italic)
{
    const FcPattern *face = faceFor(facts_.at(std::size_t(family)), styleOf(bold, italic));
    FcChar8 *file;
    if (!face || FcPatternGetString(face, FC_FILE, 0, &file) != FcResultMatch)
        return {};
    return reinterpret_cast<const char *>(file) + QByteArray("#") +
           QByteArray::number(intOf(face, FC_INDEX, 0));
}

// Asked of every row on a keystroke: the sets sit side by side, apart from the
// rest of the facts, so walking the rows reads little memory.
FcCharSet *FamilyFacts::characters(int family, bool bold, bool italic)
{
    const int style = styleOf(bold, italic);
    FcCharSet *read = characters_[style][std::size_t(family)];
    if (read != unread())
        return read;
    // Replaces the mark, if only with null, so the second look at the table finds the answer.
    readStyle(family, style);
    return characters_[style][std::size_t(family)];
}

bool FamilyFacts::monospace(int family)
{
    Family &facts = facts_.at(std::size_t(family));
    if (facts.monospaceRead)
        return facts.monospace;
    // Marked before the returns below, so a family without a regular face stays false without
    // another search.
    facts.monospaceRead = true;
    const FcPattern *regular = faceFor(facts, styleOf(false, false));
    if (!regular)
        return false;
    // Qt takes mono and char-cell faces as fixed pitch; a dual-width face, with
    // wide ideographs beside fixed-pitch Latin, is one to a terminal too.
    int spacing;
    if (FcPatternGetInteger(regular, FC_SPACING, 0, &spacing) == FcResultMatch) {
        // fontconfig numbers proportional 0, dual 90, mono 100 and char-cell 110, so one
        // comparison takes in the last three. A stated spacing settles the matter even when it is
        // proportional, and the file is not opened.
        facts.monospace = spacing >= FC_DUAL;
        return facts.monospace;
    }
    // Unset when a few glyphs have widths of their own: the face itself tells.
    FcChar8 *file;
    if (FcPatternGetString(regular, FC_FILE, 0, &file) == FcResultMatch)
        facts.monospace = FacePitch::ofTheRun().fixedPitch(reinterpret_cast<const char *>(file),
                                                           intOf(regular, FC_INDEX, 0));
    return facts.monospace;
}

bool FamilyFacts::variable(int family)
{
    return families_->withVariableFace_.contains(facts_.at(std::size_t(family)).name);
}

bool FamilyFacts::realItalic(int family)
{
    return at(family).realItalic;
}

bool FamilyFacts::colour(int family, bool bold, bool italic)
{
    // Called for its effect: reading the style is what fills in `colour`.
    characters(family, bold, italic);
    return facts_.at(std::size_t(family)).colour[styleOf(bold, italic)];
}

// Zero means that nothing is missing, as for an empty span. A face without a character set lacks
// the first character asked about.
char32_t FamilyFacts::firstMissing(int family, bool bold, bool italic,
                                   std::span<const char32_t> characters)
{
    if (characters.empty())
        return 0;
    FcCharSet *has = this->characters(family, bold, italic);
    for (const char32_t c : characters) {
        if (!has || !FcCharSetHasChar(has, c))
            return c;
    }
    return 0;
}

bool FamilyFacts::installedTwice(int family)
{
    Family &facts = facts_.at(std::size_t(family));
    if (!facts.installedTwiceRead) {
        facts.installedTwiceRead = true;
        facts.installedTwice = families_->isInstalledMoreThanOnce(facts.name);
    }
    return facts.installedTwice;
}

bool FamilyFacts::openedFromFiles(int family)
{
    return !families_->fileOf(facts_.at(std::size_t(family)).name).isEmpty();
}

std::uint64_t FamilyFacts::writingSystems(int family)
{
    Family &facts = facts_.at(std::size_t(family));
    if (!facts.writingSystemsRead) {
        facts.writingSystemsRead = true;
        // The union over the family's faces: a writing system that a single face supports counts
        // for the family.
        for (int i = 0; i < facts.faces->nfont; ++i)
            facts.writingSystems |= writingSystems_.of(facts.faces->fonts[i]);
    }
    return facts.writingSystems;
}

std::vector<QByteArray> FamilyFacts::languages()
{
    std::vector<QByteArray> tags;
    const FcStrSetPtr all(FcGetLangs());
    FcStrList *list = FcStrListCreate(all.get());
    // The strings belong to the set, which goes when this returns, so each tag is copied.
    while (const FcChar8 *tag = FcStrListNext(list))
        tags.emplace_back(reinterpret_cast<const char *>(tag));
    FcStrListDone(list);
    return tags;
}

// The pattern holds the set for as long as the families are loaded; none is
// kept for a face without one.
const FcLangSet *FamilyFacts::languagesOf(int family, int style)
{
    // A reference into the table, so the assignments below are what is remembered.
    const FcLangSet *&set = languageSets_[style][std::size_t(family)];
    if (set != reinterpret_cast<const FcLangSet *>(unread()))
        return set;
    // Null first: a face without languages is then not sorted for a second time.
    set = nullptr;
    const FcPattern *face = faceFor(facts_.at(std::size_t(family)), style);
    FcLangSet *languages;
    if (face && FcPatternGetLangSet(face, FC_LANG, 0, &languages) == FcResultMatch)
        set = languages;
    return set;
}

bool FamilyFacts::coversLanguage(int family, bool bold, bool italic, const QByteArray &language)
{
    const FcLangSet *set = languagesOf(family, styleOf(bold, italic));
    // Another territory's orthography is not this one: "zh-cn" lacks what "zh-tw" needs.
    return set && FcLangSetHasLang(set, reinterpret_cast<const FcChar8 *>(language.constData())) ==
                      FcLangEqual;
}

// How many characters of the language's orthography the face lacks. Zero also stands for a
// language fontconfig has no orthography for, so it does not prove coverage; coversLanguage()
// answers that. Without a character set, the whole orthography is missing.
int FamilyFacts::languageMissCount(int family, bool bold, bool italic, const QByteArray &language)
{
    const FcCharSet *orthography =
        FcLangGetCharSet(reinterpret_cast<const FcChar8 *>(language.constData()));
    if (!orthography)
        return 0;
    const FcCharSet *has = characters(family, bold, italic);
    return has ? int(FcCharSetSubtractCount(orthography, has)) : int(FcCharSetCount(orthography));
}

// The missing characters in ascending order, or none at all when there are more than `most`: with
// 12 missing and `most` at 10 the list is empty, not cut to ten.
std::vector<char32_t> FamilyFacts::languageMisses(int family, bool bold, bool italic,
                                                  const QByteArray &language, int most)
{
    const int count = languageMissCount(family, bold, italic, language);
    if (count == 0 || count > most)
        return {};
    const FcCharSet *orthography =
        FcLangGetCharSet(reinterpret_cast<const FcChar8 *>(language.constData()));
    const FcCharSet *has = characters(family, bold, italic);
    // Both branches yield a reference to give back, whether a new set or one more hold on the
    // orthography, so one deleter serves.
    std::unique_ptr<FcCharSet, decltype(&FcCharSetDestroy)> missing(
        has ? FcCharSetSubtract(orthography, has)
            : FcCharSetCopy(const_cast<FcCharSet *>(orthography)),
        &FcCharSetDestroy);
    std::vector<char32_t> misses;
    FcChar32 map[FC_CHARSET_MAP_SIZE];
    FcChar32 next;
    // Each page covers 256 code points from `base`, as eight words of 32 bits.
    for (FcChar32 base = FcCharSetFirstPage(missing.get(), map, &next); base != FC_CHARSET_DONE;
         base = FcCharSetNextPage(missing.get(), map, &next)) {
        for (int word = 0; word < FC_CHARSET_MAP_SIZE; ++word) {
            for (int bit = 0; bit < 32; ++bit) {
                // For base 0x100, word 1 and bit 5, the character is 0x100 + 32 + 5 = 0x125.
                if (map[word] >> bit & 1)
                    misses.push_back(base + FcChar32(word * 32 + bit));
            }
        }
    }
    return misses;
}

} // namespace typeset

namespace typeset {

int FamilyFacts::foldsInto(int family)
{
    // The first call fills the table for all rows at once, so later ones only index it.
    if (foldsInto_.empty()) {
        foldsInto_.assign(facts_.size(), -1);
        const QHash<QString, QString> folds = families_->typographicFamilies();
        for (auto it = folds.cbegin(); it != folds.cend(); ++it) {
            const int from = find(it.key());
            // -1 remains for a family that folds into none, and find() gives it for a target
            // without a row.
            if (from >= 0)
                foldsInto_[std::size_t(from)] = find(it.value());
        }
    }
    return foldsInto_.at(std::size_t(family));
}

// Each class reaches halfway to the next, as CSS matches a weight or a width
// to its nearest keyword.
int FamilyFacts::weightClass(double openTypeWeight)
{
    // 400 gives floor(4.5) - 1 = 3. The class starts at 350, while 349 still falls in class 2. The
    // clamp takes in the ends: 30 would give -1 and becomes 0.
    return std::clamp(int(std::floor((openTypeWeight + 50) / 100)) - 1, 0, kClasses - 1);
}

int FamilyFacts::widthClass(double percent)
{
    // Midpoints between CSS's width keywords, 56.25 lying between 50 and 62.5. They must stay
    // ascending for the binary search. A width of 100 has four bounds at or below it and is class
    // 4; one exactly on a bound goes to the wider class.
    static constexpr double kBounds[kClasses - 1] = {56.25,  68.75,  81.25, 93.75,
                                                     106.25, 118.75, 137.5, 175};
    return int(std::upper_bound(std::begin(kBounds), std::end(kBounds), percent) -
               std::begin(kBounds));
}

namespace {

// A pattern's value of `object` as a range: a variable face's, or one number.
std::pair<double, double> reachOf(const FcPattern *p, const char *object, double fallback)
{
    // A single number comes back with both ends equal, so a static face and a variable one go
    // through the same loops.
    FcRange *range;
    double begin, end;
    if (FcPatternGetRange(p, object, 0, &range) == FcResultMatch &&
        FcRangeGetDouble(range, &begin, &end))
        return {begin, end};
    double value;
    if (FcPatternGetDouble(p, object, 0, &value) == FcResultMatch)
        return {value, value};
    if (int whole; FcPatternGetInteger(p, object, 0, &whole) == FcResultMatch)
        return {whole, whole};
    return {fallback, fallback};
}

} // namespace

// Whether one face reaches both a weight class and a width class within the inclusive bounds. Each
// row keeps, for each weight class, a mask of the width classes found with it; the masks are built
// on the row's first question, and later ones only test bits.
bool FamilyFacts::hasFaceWithin(int family, int lightest, int boldest, int narrowest, int widest)
{
    if (classes_.empty()) {
        classes_.assign(facts_.size(), {});
        classesRead_.assign(facts_.size(), false);
    }
    auto &classes = classes_.at(std::size_t(family));
    if (!classesRead_[std::size_t(family)]) {
        classesRead_[std::size_t(family)] = true;
        const FcFontSet *set = facts_[std::size_t(family)].faces;
        std::vector<const FcPattern *> faces(set->fonts, set->fonts + set->nfont);
        // The variable faces kept under this name join in with their full ranges.
        for (const FcPattern *whole :
             families_->variableFaces_.value(facts_[std::size_t(family)].name))
            faces.push_back(whole);
        for (const FcPattern *face : faces) {
            const auto [light, bold] = reachOf(face, FC_WEIGHT, FC_WEIGHT_REGULAR);
            const auto [narrow, wide] = reachOf(face, FC_WIDTH, FC_WIDTH_NORMAL);
            std::uint16_t widths = 0;
            // A width range of 75 to 100 sets bits 2, 3 and 4.
            for (int w = widthClass(narrow); w <= widthClass(wide); ++w)
                widths |= std::uint16_t(1u << w);
            // fontconfig's weights have their own scale, with regular at 80, and are converted to
            // OpenType's before being classed. A reach of 400 to 700 gives classes 3 to 6 the
            // face's whole mask of widths.
            for (int c = weightClass(FcWeightToOpenTypeDouble(light));
                 c <= weightClass(FcWeightToOpenTypeDouble(bold)); ++c)
                classes[std::size_t(c)] |= widths;
        }
    }
    // Bits `narrowest` to `widest`: for 3 and 5, 63 & ~7 = 56, which is bits 3, 4 and 5. Unlike
    // the weights below, these bounds are not clamped, so they must be valid classes.
    const auto wanted = std::uint16_t(((1u << (widest + 1)) - 1) & ~((1u << narrowest) - 1));
    for (int c = std::max(0, lightest); c <= std::min(boldest, kClasses - 1); ++c) {
        if (classes[std::size_t(c)] & wanted)
            return true;
    }
    return false;
}

} // namespace typeset

namespace typeset {

namespace {

// The families a generic name stands for, by fontconfig's rules: those its
// aliases put before it; the families after it are the fallbacks of any name.
QSet<QString> preferredFor(FcConfig *config, const char *generic)
{
    QSet<QString> preferred;
    FcPattern *request = FcPatternCreate();
    FcPatternAddString(request, FC_FAMILY, reinterpret_cast<const FcChar8 *>(generic));
    FcConfigSubstitute(config, request, FcMatchPattern);
    FcChar8 *name;
    // If the names come out as A, B, the generic, C, then A and B are returned.
    for (int i = 0; FcPatternGetString(request, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        const QString family = QString::fromUtf8(reinterpret_cast<const char *>(name));
        if (family == QLatin1String(generic))
            break;
        preferred.insert(family);
    }
    FcPatternDestroy(request);
    return preferred;
}

} // namespace

// The class fontconfig's aliases suggest, or nothing when neither generic name prefers the face.
// The two lists are read once, for all faces. A face may carry several family names: they are
// tried in order, each against the cursive list first.
std::optional<FaceClass> FamilyFacts::fontconfigClass(const FcPattern *face)
{
    if (!genericsRead_) {
        genericsRead_ = true;
        cursive_ = preferredFor(families_->config_, "cursive");
        fantasy_ = preferredFor(families_->config_, "fantasy");
    }
    FcChar8 *name;
    for (int i = 0; FcPatternGetString(face, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        const QString family = QString::fromUtf8(reinterpret_cast<const char *>(name));
        if (cursive_.contains(family))
            return FaceClass::Script;
        if (fantasy_.contains(family))
            return FaceClass::Display;
    }
    return std::nullopt;
}

// The class as far as it can be told without asking for the face to be read: nothing means that
// FaceClasses does not know it yet, and readFaceClass() is the call that finds out. Only a settled
// answer is kept, so an open question is put again next time.
std::optional<FaceClass> FamilyFacts::faceClass(int family)
{
    if (faceClasses_.empty())
        faceClasses_.assign(facts_.size(), kClassUnknown);
    if (const std::int8_t known = faceClasses_.at(std::size_t(family)); known != kClassUnknown)
        return FaceClass(known);
    const FcPattern *regular = faceFor(facts_.at(std::size_t(family)), styleOf(false, false));
    FcChar8 *file;
    std::optional<FaceClass> answer;
    // The pattern's own flags come before anything learned from the face, and a family with no
    // face or no file is settled here as Unclassified.
    if (!regular || FcPatternGetString(regular, FC_FILE, 0, &file) != FcResultMatch)
        answer = FaceClass::Unclassified;
    else if (boolOf(regular, FC_SYMBOL))
        answer = FaceClass::Symbols;
    else if (boolOf(regular, FC_DECORATIVE))
        answer = FaceClass::Display;
    else if (const std::optional<FaceClasses::Read> read = FaceClasses::ofTheRun().known(
                 reinterpret_cast<const char *>(file), intOf(regular, FC_INDEX, 0)))
        answer = decided(regular, *read);
    if (answer)
        faceClasses_[std::size_t(family)] = std::int8_t(*answer);
    return answer;
}

// What the face says of itself first, then fontconfig's aliases, then its outlines.
FaceClass FamilyFacts::decided(const FcPattern *face, const FaceClasses::Read &read)
{
    if (read.said)
        return *read.said;
    return fontconfigClass(face).value_or(read.measured);
}

FaceClass FamilyFacts::readFaceClass(int family)
{
    if (const std::optional<FaceClass> known = faceClass(family))
        return *known;
    // faceClass() leaves the question open only after finding a regular face with a file, so
    // neither is checked again here.
    const FcPattern *regular = faceFor(facts_.at(std::size_t(family)), styleOf(false, false));
    FcChar8 *file;
    FcPatternGetString(regular, FC_FILE, 0, &file);
    const FaceClass read =
        decided(regular, FaceClasses::ofTheRun().classOf(reinterpret_cast<const char *>(file),
                                                         intOf(regular, FC_INDEX, 0)));
    // Kept in the same table, so faceClass() answers from it from now on.
    faceClasses_[std::size_t(family)] = std::int8_t(read);
    return read;
}

} // namespace typeset
