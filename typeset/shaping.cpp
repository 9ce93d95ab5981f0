/*
 * Turns a line of code points into glyphs with pen positions. Each character gets a script and a
 * FriBidi embedding level, neighbours that agree in both form a run, and the runs are put in
 * visual order. HarfBuzz then shapes them one at a time from the left, with a single pen carried
 * across, so a run must be uniform in script and direction before it reaches the shaping loop.
 */
#include "typeset/shaping.h"

#include "typeset/open_face.h"

#include <algorithm>
#include <cmath>
#include <fribidi.h>
#include <numeric>

namespace typeset {

namespace {

bool isNeutralScript(hb_script_t script)
{
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED ||
           script == HB_SCRIPT_UNKNOWN;
}

} // namespace

std::vector<hb_script_t> runScripts(const std::vector<uint32_t> &text)
{
    // Marks and punctuation belong to the script around them.
    const int n = int(text.size());
    hb_unicode_funcs_t *unicode = hb_unicode_funcs_get_default();
    std::vector<hb_script_t> scripts(text.size());
    hb_script_t current = HB_SCRIPT_COMMON;
    for (int i = 0; i < n; ++i) {
        const hb_script_t script = hb_unicode_script(unicode, text[std::size_t(i)]);
        if (!isNeutralScript(script))
            current = script;
        scripts[std::size_t(i)] = isNeutralScript(script) ? current : script;
    }
    hb_script_t next = HB_SCRIPT_COMMON;
    // After the forward pass only characters ahead of the first one with a script of its own are
    // still neutral, so only those change here. In "12 ab" the digits and the space are Common
    // until this pass makes them Latin.
    for (int i = n - 1; i >= 0; --i) {
        if (!isNeutralScript(scripts[std::size_t(i)]))
            next = scripts[std::size_t(i)];
        else
            scripts[std::size_t(i)] = next;
    }
    return scripts;
}

namespace {

struct Run {
    int start = 0;
    int length = 0;
    FriBidiLevel level = 0;
    hb_script_t script = HB_SCRIPT_COMMON;
};

// Runs of one embedding level and one script, in visual order from the left.
std::vector<Run> visualRuns(const std::vector<uint32_t> &text)
{
    const int n = int(text.size());
    std::vector<FriBidiCharType> types(text.size());
    std::vector<FriBidiBracketType> brackets(text.size());
    std::vector<FriBidiLevel> levels(text.size(), 0);
    std::vector<FriBidiStrIndex> order(text.size());
    // fribidi_reorder_line permutes the map it is handed, so the map has to start as the identity.
    std::iota(order.begin(), order.end(), 0);
    fribidi_get_bidi_types(text.data(), n, types.data());
    fribidi_get_bracket_types(text.data(), n, types.data(), brackets.data());
    // Rows read left to right whatever their text, as Qt's TextForceLeftToRight has it.
    FriBidiParType direction = FRIBIDI_PAR_LTR;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &direction,
                                            levels.data()) == 0 ||
        fribidi_reorder_line(0, types.data(), n, 0, direction, levels.data(), nullptr,
                             order.data()) == 0) {
        // Either call returns zero on failure and its output can't be relied on then, so both
        // arrays are reset: a single left-to-right level, in logical order.
        std::fill(levels.begin(), levels.end(), 0);
        std::iota(order.begin(), order.end(), 0);
    }

    const std::vector<hb_script_t> scripts = runScripts(text);

    std::vector<Run> runs;
    std::vector<int> runOf(text.size());
    for (int i = 0; i < n; ++i) {
        const auto at = std::size_t(i);
        if (runs.empty() || runs.back().level != levels[at] || runs.back().script != scripts[at])
            runs.push_back({i, 0, levels[at], scripts[at]});
        ++runs.back().length;
        runOf[at] = int(runs.size()) - 1;
    }
    std::vector<Run> visual;
    visual.reserve(runs.size());
    // `order` holds the logical index at each visual place. A run's characters stay together
    // there, so a change of run index is enough to add each run once. A Hebrew letter followed by
    // an Arabic one makes two runs at level 1 with order 1, 0, and the Arabic run comes out first.
    int last = -1;
    for (const FriBidiStrIndex logical : order) {
        const int run = runOf[std::size_t(logical)];
        if (run != last)
            visual.push_back(runs[std::size_t(run)]);
        last = run;
    }
    return visual;
}

} // namespace

std::vector<hb_feature_t> shapingFeatures(const TypeSettings &settings)
{
    std::vector<hb_feature_t> made;
    made.reserve(settings.features.size());
    for (const TypeSettings::Feature &feature : settings.features)
        made.push_back(
            {feature.tag, feature.on ? 1u : 0u, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END});
    return made;
}

// Appends to `glyphs` without clearing it. The width is tested only between runs, so the run that
// crosses it is laid out whole and the result can exceed `width`; the largest double as `width`
// measures the whole text.
double shape(OpenFace &face, const std::vector<uint32_t> &text, double width,
             std::vector<PlacedGlyph> &glyphs, const std::vector<hb_feature_t> &features)
{
    hb_buffer_t *buffer = hb_buffer_create();
    const double scale = face.unitScale();
    double pen = 0;
    for (const Run &run : visualRuns(text)) {
        if (pen > width)
            break;
        // Clearing also drops direction, script and language, so they are set again for each run.
        hb_buffer_clear_contents(buffer);
        // The whole text goes in along with the run's bounds, so HarfBuzz sees the characters on
        // either side as context and Arabic letters can join across a run's edge.
        hb_buffer_add_utf32(buffer, text.data(), int(text.size()), unsigned(run.start), run.length);
        // Odd levels run right to left. HarfBuzz returns their glyphs already in visual order from
        // the left, so the pen advances the same way for both directions.
        hb_buffer_set_direction(buffer, run.level & 1 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer, run.script);
        hb_buffer_set_language(buffer, hb_language_get_default());
        hb_shape(face.shaper(), buffer, features.data(), unsigned(features.size()));
        unsigned count = 0;
        const hb_glyph_info_t *info = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t *position = hb_buffer_get_glyph_positions(buffer, &count);
        for (unsigned i = 0; i < count; ++i) {
            double advance = position[i].x_advance * scale;
            // On whole pixels Qt takes the hinted advance, which emboldening widens,
            // and rounds every advance, kerning included; at fractional positions it
            // takes the design advance as it is.
            if (!face.fractionalPositions()) {
                // A zero advance stays zero, so combining marks gain no width. An advance of 7.3
                // with 0.6 of emboldening becomes 7.9 and rounds to 8.
                if (advance != 0 && face.emboldenAdvance() > 0)
                    advance += face.emboldenAdvance();
                advance = std::round(advance);
            }
            // After shaping, `codepoint` holds a glyph index. Offsets shift this glyph alone, are
            // not rounded and leave the pen where it is.
            glyphs.push_back({info[i].codepoint, pen + position[i].x_offset * scale,
                              position[i].y_offset * scale, advance});
            pen += advance;
        }
    }
    hb_buffer_destroy(buffer);
    return pen;
}

} // namespace typeset
