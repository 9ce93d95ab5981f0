#pragma once

#include <QString>
#include <QStringList>
#include <compare>
#include <cstdint>
#include <span>
#include <vector>

namespace typeset {

// An OpenType tag, such as 'wght' or 'smcp', as four bytes, first byte highest.
using Tag = uint32_t;

constexpr Tag makeTag(const char (&name)[5])
{
    return Tag(uint8_t(name[0])) << 24 | Tag(uint8_t(name[1])) << 16 | Tag(uint8_t(name[2])) << 8 |
           Tag(uint8_t(name[3]));
}
QString tagText(Tag tag);

// How every sample is set beyond its style: the axes of variable faces and the
// OpenType features. Nothing set draws each face as it is by default.
struct TypeSettings {
    struct Axis {
        Tag tag;
        // In the axis's own units, clamped to each face's range when drawn.
        float value;
        friend bool operator==(const Axis &, const Axis &) = default;
    };
    struct Feature {
        Tag tag;
        bool on;
        friend bool operator==(const Feature &, const Feature &) = default;
    };
    // The axes set, sorted by tag; an axis left out keeps the face's default.
    std::vector<Axis> axes;
    // The features turned on or off against HarfBuzz's defaults, sorted by tag.
    std::vector<Feature> features;
    // Whether `opsz`, when not set, follows the sample's size in points, as a
    // browser's automatic optical sizing does; off, a face keeps its default.
    bool opticalSizeFollows = false;
    // Whether, in a family without a variable face, `wght` and `wdth` choose the
    // nearest of its static faces, as one row stands for the whole family.
    bool staticFacesFollow = false;

    bool isDefault() const { return axes.empty() && features.empty() && !opticalSizeFollows; }
    // The axes and the features turned on that a face with these could lack.
    bool asksAnything() const;
    // Whether it turns on any feature HarfBuzz does not apply by default.
    bool turnsFeaturesOn() const;
    friend bool operator==(const TypeSettings &, const TypeSettings &) = default;
};

// OpenType's script tag for the features HarfBuzz applies to text in a script
// that a layout table does not list.
constexpr Tag kDefaultScript = makeTag("DFLT");

// The axes and layout features a face has.
struct FaceAbilities {
    // What one of the GSUB and GPOS tables offers, as HarfBuzz selects from it.
    struct Layout {
        // The OpenType scripts it lists, such as 'latn', sorted.
        std::vector<Tag> scripts;
        // Each feature with a script under which it has lookups, in the language
        // system HarfBuzz selects there; sorted. 'DFLT' stands for the scripts the
        // table does not list, for which HarfBuzz falls back to DFLT, dflt or latn.
        struct Feature {
            Tag tag;
            Tag script;
            friend auto operator<=>(const Feature &, const Feature &) = default;
        };
        std::vector<Feature> features;
    };
    // Sorted and without repeats.
    std::vector<Tag> axes;
    Layout substitution;
    Layout positioning;
    bool hasAxis(Tag tag) const;
    // Whether HarfBuzz applies lookups of feature `tag` to a run of text in
    // `script`, a script as HarfBuzz names them after ISO 15924, such as 'Latn'.
    bool hasFeature(Tag tag, Tag script) const;
    // The features with lookups under some script, sorted and without repeats.
    std::vector<Tag> features() const;
};

// The settings asked for that a face with `abilities` lacks for a sample in
// `scripts` (see SamplePainter::scriptsDrawn): axes set, and features turned on
// that HarfBuzz does not apply by default and would apply in none of them.
std::vector<Tag> lacking(const TypeSettings &settings, const FaceAbilities &abilities,
                         std::span<const Tag> scripts);
// Whether the face applies every feature the settings turn on to some run of a
// sample in `scripts`.
bool hasFeaturesSet(const TypeSettings &settings, const FaceAbilities &abilities,
                    std::span<const Tag> scripts);

// The axes and features a user can set, with the words shown for them.
struct SettingName {
    Tag tag;
    const char *caption;
    // For features: whether HarfBuzz applies it unless told not to.
    bool onByDefault = false;
};
std::span<const SettingName> axisNames();
std::span<const SettingName> featureNames();
// The words for an axis or feature in the user's language.
QString shownName(const SettingName &name);
// "Weight (wght)", "Small capitals (smcp)", "Stylistic set 3 (ss03)".
QString describe(Tag tag);

} // namespace typeset
