/*
 * Tells which of the asked-for axes and OpenType features a face can honour, and gives tags the
 * words a user sees. lacking() and hasFeaturesSet() pass each feature that is on, and not on by
 * default, through FaceAbilities::hasFeature(), which picks a script separately in the
 * substitution and positioning tables and looks the pair up there. Those lookups are binary
 * searches, so the vectors in FaceAbilities must arrive sorted. Two constant tables supply both
 * the captions and the default-on flags.
 */
#include "typeset/type_settings.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <hb-ot.h>

namespace typeset {

namespace {

// The macro only marks a caption for extraction; shownName() translates it at run time, so the
// context string here must stay the same as the one used there.
constexpr std::array kAxes{
    SettingName{makeTag("wght"), QT_TRANSLATE_NOOP("typeset::TypeSettings", "Weight")},
    SettingName{makeTag("wdth"), QT_TRANSLATE_NOOP("typeset::TypeSettings", "Width")},
    SettingName{makeTag("slnt"), QT_TRANSLATE_NOOP("typeset::TypeSettings", "Slant")},
    SettingName{makeTag("opsz"), QT_TRANSLATE_NOOP("typeset::TypeSettings", "Optical size")},
    SettingName{makeTag("ital"), QT_TRANSLATE_NOOP("typeset::TypeSettings", "Italic")},
};

// A true flag takes the feature out of every check for what a face lacks, so it has to agree with
// what HarfBuzz applies unasked.
constexpr std::array kFeatures{
    SettingName{makeTag("kern"), QT_TRANSLATE_NOOP("typeset::TypeSettings", "Kerning"), true},
    SettingName{makeTag("liga"), QT_TRANSLATE_NOOP("typeset::TypeSettings", "Standard ligatures"),
                true},
    SettingName{makeTag("calt"),
                QT_TRANSLATE_NOOP("typeset::TypeSettings", "Contextual alternates"), true},
    SettingName{makeTag("dlig"),
                QT_TRANSLATE_NOOP("typeset::TypeSettings", "Discretionary ligatures")},
    SettingName{makeTag("smcp"), QT_TRANSLATE_NOOP("typeset::TypeSettings", "Small capitals")},
    SettingName{makeTag("c2sc"),
                QT_TRANSLATE_NOOP("typeset::TypeSettings", "Capitals to small capitals")},
    SettingName{makeTag("onum"), QT_TRANSLATE_NOOP("typeset::TypeSettings", "Old-style figures")},
    SettingName{makeTag("lnum"), QT_TRANSLATE_NOOP("typeset::TypeSettings", "Lining figures")},
    SettingName{makeTag("tnum"), QT_TRANSLATE_NOOP("typeset::TypeSettings", "Tabular figures")},
    SettingName{makeTag("pnum"),
                QT_TRANSLATE_NOOP("typeset::TypeSettings", "Proportional figures")},
    SettingName{makeTag("zero"), QT_TRANSLATE_NOOP("typeset::TypeSettings", "Slashed zero")},
    SettingName{makeTag("frac"), QT_TRANSLATE_NOOP("typeset::TypeSettings", "Fractions")},
    SettingName{makeTag("case"),
                QT_TRANSLATE_NOOP("typeset::TypeSettings", "Case-sensitive forms")},
};

// A tag missing from the table counts as off by default, so 'ss03' turned on is still asked of the
// face.
bool onByDefault(Tag tag)
{
    return std::any_of(kFeatures.begin(), kFeatures.end(), [tag](const SettingName &name) {
        return name.tag == tag && name.onByDefault;
    });
}

bool sortedHas(const std::vector<Tag> &tags, Tag tag)
{
    return std::binary_search(tags.begin(), tags.end(), tag);
}

// The script HarfBuzz selects from `layout` for text in `script`: the first of the
// OpenType tags it gives that script which the table lists, as
// hb_ot_layout_table_select_script takes them, or else the table's fallback.
Tag selectedScript(const FaceAbilities::Layout &layout, Tag script)
{
    hb_tag_t tags[HB_OT_MAX_TAGS_PER_SCRIPT];
    // Holds the array's capacity going in and the number of tags written coming out.
    unsigned count = HB_OT_MAX_TAGS_PER_SCRIPT;
    unsigned languages = 0;
    hb_ot_tags_from_script_and_language(hb_script_from_iso15924_tag(script), HB_LANGUAGE_INVALID,
                                        &count, tags, &languages, nullptr);
    // HarfBuzz lists its preferred tag first: for 'Deva', a table with both 'dev2' and 'deva'
    // yields 'dev2'.
    for (unsigned i = 0; i < count; ++i) {
        if (sortedHas(layout.scripts, tags[i]))
            return tags[i];
    }
    return kDefaultScript;
}

bool applies(const FaceAbilities::Layout &layout, Tag feature, Tag script)
{
    // Pairs compare by tag, then script, and must match exactly: a feature found only under 'latn'
    // does not count for a table's listed 'cyrl'.
    return std::binary_search(
        layout.features.begin(), layout.features.end(),
        FaceAbilities::Layout::Feature{feature, selectedScript(layout, script)});
}

// Text with no script of its own, such as digits alone, is shaped as Common.
constexpr Tag kCommon = makeTag("Zyyy");

bool appliesToAny(const FaceAbilities &abilities, Tag feature, std::span<const Tag> scripts)
{
    // Without this, any_of over no scripts would be false and report each feature as lacking.
    if (scripts.empty())
        return abilities.hasFeature(feature, kCommon);
    return std::any_of(scripts.begin(), scripts.end(),
                       [&](Tag script) { return abilities.hasFeature(feature, script); });
}

} // namespace

QString tagText(Tag tag)
{
    QString text;
    // Goes from the highest byte down: 0x77676874 gives 'w', 'g', 'h', 't'.
    for (int shift = 24; shift >= 0; shift -= 8)
        text += QChar(char16_t((tag >> shift) & 0xff));
    return text;
}

// Any axis counts, but 'kern' on or 'smcp' off does not, since no face can fall short of those.
bool TypeSettings::asksAnything() const
{
    return !axes.empty() || std::any_of(features.begin(), features.end(), [](const Feature &f) {
        return f.on && !onByDefault(f.tag);
    });
}

bool TypeSettings::turnsFeaturesOn() const
{
    return std::any_of(features.begin(), features.end(),
                       [](const Feature &f) { return f.on && !onByDefault(f.tag); });
}

bool FaceAbilities::hasAxis(Tag tag) const
{
    return sortedHas(axes, tag);
}

bool FaceAbilities::hasFeature(Tag tag, Tag script) const
{
    return applies(substitution, tag, script) || applies(positioning, tag, script);
}

std::vector<Tag> FaceAbilities::features() const
{
    std::vector<Tag> tags;
    for (const Layout *layout : {&substitution, &positioning}) {
        for (const Layout::Feature &feature : layout->features)
            tags.push_back(feature.tag);
    }
    // A feature recurs for each script and table, and unique drops only neighbouring repeats, so
    // sorting comes first.
    std::sort(tags.begin(), tags.end());
    tags.erase(std::unique(tags.begin(), tags.end()), tags.end());
    return tags;
}

std::vector<Tag> lacking(const TypeSettings &settings, const FaceAbilities &abilities,
                         std::span<const Tag> scripts)
{
    // Axes come before features, so the result as a whole is not sorted by tag.
    std::vector<Tag> lacked;
    for (const TypeSettings::Axis &axis : settings.axes) {
        if (!abilities.hasAxis(axis.tag))
            lacked.push_back(axis.tag);
    }
    for (const TypeSettings::Feature &feature : settings.features) {
        if (feature.on && !onByDefault(feature.tag) &&
            !appliesToAny(abilities, feature.tag, scripts))
            lacked.push_back(feature.tag);
    }
    return lacked;
}

// One matching script is enough for each feature, axes are ignored, and settings without features
// give true.
bool hasFeaturesSet(const TypeSettings &settings, const FaceAbilities &abilities,
                    std::span<const Tag> scripts)
{
    return std::all_of(
        settings.features.begin(), settings.features.end(), [&](const TypeSettings::Feature &f) {
            return !f.on || onByDefault(f.tag) || appliesToAny(abilities, f.tag, scripts);
        });
}

std::span<const SettingName> axisNames()
{
    return kAxes;
}

std::span<const SettingName> featureNames()
{
    return kFeatures;
}

QString shownName(const SettingName &name)
{
    return QCoreApplication::translate("typeset::TypeSettings", name.caption);
}

QString describe(Tag tag)
{
    const QString code = tagText(tag);
    for (const auto &names : {axisNames(), featureNames()}) {
        for (const SettingName &name : names) {
            if (name.tag == tag)
                return QCoreApplication::translate("typeset::TypeSettings", "%1 (%2)")
                    .arg(shownName(name), code);
        }
    }
    // 'ss03' gives 3, while 'ssty' and 'ss00' convert to 0 and fall through to the bare tag.
    if (code.startsWith(QLatin1String("ss")) && code.mid(2).toInt() > 0)
        return QCoreApplication::translate("typeset::TypeSettings", "Stylistic set %1 (%2)")
            .arg(code.mid(2).toInt())
            .arg(code);
    return code;
}

} // namespace typeset
