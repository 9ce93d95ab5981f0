#include "typeset/family_facts.h"

#include "typeset/font_families.h"
#include "typeset/fontconfig_pattern.h"
#include "typeset/writing_systems.h"

#include <QHash>

namespace typeset {

namespace {

bool boolOf(const FcPattern *p, const char *object)
{
    FcBool value;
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

struct FamilyFacts::Family {
    QString name;
    FcFontSet *faces;
    // What each style's face holds, once it is read; the character sets are
    // fontconfig's own, referenced rather than copied.
    FcCharSet *characters[4] = {};
    bool styleRead[4] = {};
    bool colour[4] = {};
    bool familyRead = false;
    bool monospace = false;
    bool realItalic = false;
    bool writingSystemsRead = false;
    std::uint64_t writingSystems = 0;
};

FamilyFacts::FamilyFacts(std::shared_ptr<const FontFamilies> families, double pixelSize)
    : families_(std::move(families)), pixelSize_(pixelSize)
{
    facts_.reserve(std::size_t(families_->faces_.size()));
    index_.reserve(families_->faces_.size());
    for (auto it = families_->faces_.cbegin(); it != families_->faces_.cend(); ++it) {
        index_.insert(it.key(), int(facts_.size()));
        facts_.push_back(Family{it.key(), it.value()});
    }
}

FamilyFacts::~FamilyFacts()
{
    for (Family &family : facts_) {
        for (FcCharSet *characters : family.characters) {
            if (characters)
                FcCharSetDestroy(characters);
        }
    }
}

int FamilyFacts::find(const QString &family)
{
    return index_.value(family, -1);
}

FamilyFacts::Family &FamilyFacts::at(int family)
{
    Family &facts = facts_.at(std::size_t(family));
    if (!facts.familyRead) {
        facts.familyRead = true;
        for (int i = 0; i < facts.faces->nfont; ++i) {
            const int slant = intOf(facts.faces->fonts[i], FC_SLANT, FC_SLANT_ROMAN);
            facts.realItalic = facts.realItalic || slant != FC_SLANT_ROMAN;
        }
        const FcPatternPtr regular(families_->match(facts.name, false, false, pixelSize_));
        // Qt takes mono and char-cell faces as fixed pitch; a dual-width face, with
        // wide ideographs beside fixed-pitch Latin, is one to a terminal too.
        const int spacing =
            regular ? intOf(regular.get(), FC_SPACING, FC_PROPORTIONAL) : FC_PROPORTIONAL;
        facts.monospace = spacing >= FC_DUAL;
    }
    return facts;
}

void FamilyFacts::readStyle(Family &family, int style)
{
    family.styleRead[style] = true;
    const FcPatternPtr face(families_->match(family.name, style & 1, style & 2, pixelSize_));
    if (!face)
        return;
    FcCharSet *characters;
    if (FcPatternGetCharSet(face.get(), FC_CHARSET, 0, &characters) == FcResultMatch)
        family.characters[style] = FcCharSetCopy(characters);
    family.colour[style] = boolOf(face.get(), FC_COLOR);
}

FcCharSet *FamilyFacts::characters(Family &family, bool bold, bool italic)
{
    const int style = styleOf(bold, italic);
    if (!family.styleRead[style])
        readStyle(family, style);
    return family.characters[style];
}

bool FamilyFacts::monospace(int family)
{
    return at(family).monospace;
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
    Family &facts = facts_.at(std::size_t(family));
    const int style = styleOf(bold, italic);
    if (!facts.styleRead[style])
        readStyle(facts, style);
    return facts.colour[style];
}

char32_t FamilyFacts::firstMissing(int family, bool bold, bool italic,
                                   std::span<const char32_t> characters)
{
    FcCharSet *has = this->characters(facts_.at(std::size_t(family)), bold, italic);
    for (const char32_t c : characters) {
        if (!has || !FcCharSetHasChar(has, c))
            return c;
    }
    return 0;
}

std::uint64_t FamilyFacts::writingSystems(int family)
{
    Family &facts = facts_.at(std::size_t(family));
    if (!facts.writingSystemsRead) {
        facts.writingSystemsRead = true;
        for (int i = 0; i < facts.faces->nfont; ++i)
            facts.writingSystems |= writingSystemsOf(facts.faces->fonts[i]);
    }
    return facts.writingSystems;
}

} // namespace typeset
