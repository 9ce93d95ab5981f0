#include "rows/row_filter.h"

#include "typeset/family_facts.h"
#include "typeset/sample_characters.h"

#include <QFontDatabase>
#include <algorithm>
#include <iterator>
#include <span>

namespace rows {

RowFilter::RowFilter(typeset::FamilyFacts &facts, std::vector<Row> rows)
    : facts_(facts), rows_(std::move(rows)), lacks_(rows_.size(), kUnknown)
{
}

void RowFilter::setSample(const QString &text)
{
    wanted_ = typeset::charactersToDraw(text);
}

void RowFilter::setStyle(bool bold, bool italic)
{
    if (bold == bold_ && italic == italic_)
        return;
    bold_ = bold;
    italic_ = italic;
    // Another face answers for every row.
    std::fill(lacks_.begin(), lacks_.end(), kUnknown);
}

// Every character of `checked_` below a row's `lacks` is one its face has, as
// the search for the first one missing goes in order; so after a change only
// the characters added below it, and those above it, need asking.
bool RowFilter::drawsSample(std::size_t row)
{
    const int family = rows_[row].family;
    if (family < 0)
        return wanted_.empty();
    char32_t &lacks = lacks_[row];
    if (lacks == kUnknown) {
        lacks = facts_.firstMissing(family, bold_, italic_, wanted_);
        return lacks == 0;
    }
    const auto below = [](const std::vector<char32_t> &list, char32_t limit) {
        return std::span(list.begin(), limit == 0
                                           ? list.end()
                                           : std::lower_bound(list.begin(), list.end(), limit));
    };
    const char32_t addedBelow =
        added_.empty() ? 0 : facts_.firstMissing(family, bold_, italic_, below(added_, lacks));
    if (addedBelow != 0 ||
        (lacks != 0 && std::binary_search(wanted_.begin(), wanted_.end(), lacks))) {
        lacks = addedBelow != 0 ? addedBelow : lacks;
        return false;
    }
    if (lacks != 0) {
        // The character it lacked is gone: ask for the rest above it.
        const auto above = std::upper_bound(wanted_.begin(), wanted_.end(), lacks);
        lacks = facts_.firstMissing(family, bold_, italic_, std::span(above, wanted_.end()));
    }
    return lacks == 0;
}

std::vector<bool> RowFilter::evaluate(const Conditions &conditions)
{
    std::vector<bool> shown(rows_.size());
    classesPending_.clear();
    if (conditions.drawsSample) {
        // Every row, not only those the other conditions keep: each row's answer
        // holds for the characters checked, which change for all of them at once.
        added_.clear();
        std::set_difference(wanted_.begin(), wanted_.end(), checked_.begin(), checked_.end(),
                            std::back_inserter(added_));
        for (std::size_t i = 0; i < rows_.size(); ++i)
            shown[i] = drawsSample(i);
        checked_ = wanted_;
    }
    if (conditions.hasCharacters && conditions.characters != charactersText_) {
        charactersText_ = conditions.characters;
        characters_ = typeset::charactersToDraw(charactersText_);
    }
    for (std::size_t i = 0; i < rows_.size(); ++i)
        shown[i] = (!conditions.drawsSample || shown[i]) && meets(rows_[i], conditions);
    return shown;
}

bool RowFilter::meets(const Row &row, const Conditions &conditions)
{
    if (!meetsFamilyConditions(row, conditions))
        return false;
    if (!conditions.nameContains.isEmpty() &&
        !row.name.contains(conditions.nameContains, Qt::CaseInsensitive))
        return false;
    if (!conditions.language.isEmpty() && !meetsLanguage(row, conditions))
        return false;
    const int family = row.family;
    if (family < 0)
        return !conditions.monospace && !conditions.variable && !conditions.realItalic &&
               !conditions.colour && conditions.script < 0 && !conditions.installedTwice &&
               !conditions.openedFromFiles && (!conditions.hasCharacters || characters_.empty()) &&
               conditions.faceClass < 0;
    return (!conditions.monospace || facts_.monospace(family)) &&
           (!conditions.variable || facts_.variable(family)) &&
           (!conditions.realItalic || facts_.realItalic(family)) &&
           (!conditions.colour || facts_.colour(family, bold_, italic_)) &&
           (conditions.script < 0 || (facts_.writingSystems(family) >> conditions.script) & 1) &&
           (!conditions.installedTwice || facts_.installedTwice(family)) &&
           (!conditions.openedFromFiles || facts_.openedFromFiles(family)) &&
           (!conditions.hasCharacters ||
            facts_.firstMissing(family, bold_, italic_, characters_) == 0) &&
           meetsClass(family, conditions);
}

bool RowFilter::meetsClass(int family, const Conditions &conditions)
{
    if (conditions.faceClass < 0)
        return true;
    if (conditions.faceClass == Conditions::kMonospaceClass)
        return facts_.monospace(family);
    std::optional<typeset::FaceClass> known = facts_.faceClass(family);
    if (!known && readsFaces_)
        known = facts_.readFaceClass(family);
    if (!known) {
        classesPending_.push_back(family);
        return false;
    }
    return int(*known) == conditions.faceClass;
}

// Each row's answer is kept for each style until the language changes, so the
// choice turned on again, near misses or a Bold click ask fontconfig nothing.
bool RowFilter::meetsLanguage(const Row &row, const Conditions &conditions)
{
    if (row.family < 0)
        return false;
    if (conditions.language != languageText_) {
        languageText_ = conditions.language;
        languageTag_ = languageText_.toUtf8();
        for (auto &style : languageMisses_)
            style.clear();
    }
    auto &answers = languageMisses_[(bold_ ? 1 : 0) | (italic_ ? 2 : 0)];
    if (answers.empty())
        answers.assign(rows_.size(), kUnasked);
    std::int16_t &misses = answers[std::size_t(&row - rows_.data())];
    if (misses == kUnasked)
        misses = facts_.coversLanguage(row.family, bold_, italic_, languageTag_) ? 0 : kUncounted;
    if (misses == 0)
        return true;
    if (!conditions.nearMisses)
        return false;
    if (misses == kUncounted)
        misses = std::int16_t(std::min(
            facts_.languageMissCount(row.family, bold_, italic_, languageTag_), INT16_MAX - 1));
    return misses <= kNearMiss;
}

std::vector<int> RowFilter::scriptCounts()
{
    std::vector<int> counts(QFontDatabase::WritingSystemsCount);
    for (const Row &row : rows_) {
        if (row.family < 0)
            continue;
        const std::uint64_t systems = facts_.writingSystems(row.family);
        for (int system = 0; system < int(counts.size()); ++system)
            counts[std::size_t(system)] += int((systems >> system) & 1);
    }
    return counts;
}

bool RowFilter::meetsFamilyConditions(const Row &row, const Conditions &conditions)
{
    if (row.family < 0)
        return !conditions.weightOrWidth();
    if (conditions.familyView) {
        if (hasRow_.empty()) {
            for (const Row &other : rows_) {
                if (other.family < 0)
                    continue;
                if (hasRow_.size() <= std::size_t(other.family))
                    hasRow_.resize(std::size_t(other.family) + 1);
                hasRow_[std::size_t(other.family)] = true;
            }
        }
        const int into = facts_.foldsInto(row.family);
        if (into >= 0 && std::size_t(into) < hasRow_.size() && hasRow_[std::size_t(into)])
            return false;
    }
    return !conditions.weightOrWidth() ||
           facts_.hasFaceWithin(row.family, conditions.lightest, conditions.boldest,
                                conditions.narrowest, conditions.widest);
}

} // namespace rows
