#pragma once

#include <QString>
#include <QStringList>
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

    bool isDefault() const { return axes.empty() && features.empty() && !opticalSizeFollows; }
    // The axes and the features turned on that a face with these could lack.
    bool asksAnything() const;
    // Whether it turns on any feature HarfBuzz does not apply by default.
    bool turnsFeaturesOn() const;
    friend bool operator==(const TypeSettings &, const TypeSettings &) = default;
};

// The axes and layout features a face has.
struct FaceAbilities {
    // Sorted and without repeats.
    std::vector<Tag> axes;
    std::vector<Tag> features;
    bool hasAxis(Tag tag) const;
    bool hasFeature(Tag tag) const;
};

// The settings asked for that a face with `abilities` lacks: axes set, and
// features turned on that HarfBuzz does not apply by default.
std::vector<Tag> lacking(const TypeSettings &settings, const FaceAbilities &abilities);
// Whether the face has every feature the settings turn on.
bool hasFeaturesSet(const TypeSettings &settings, const FaceAbilities &abilities);

// The axes and features a user can set, with the words shown for them.
struct SettingName {
    Tag tag;
    const char *caption;
    // For features: whether HarfBuzz applies it unless told not to.
    bool onByDefault = false;
};
std::span<const SettingName> axisNames();
std::span<const SettingName> featureNames();
// "Weight (wght)", "Small capitals (smcp)", "Stylistic set 3 (ss03)".
QString describe(Tag tag);

} // namespace typeset
