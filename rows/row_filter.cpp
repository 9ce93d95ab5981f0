/*
 * Works out which rows meet the conditions that are on, and how many rows support each writing
 * system. evaluate() starts with every row in and narrows them by one set of bits after another;
 * answer() builds each set when first needed and reuses it while its key stays the same.
 * setSample() and setStyle() ask the facts nothing: they store what is wanted, and the next
 * evaluate() does the asking. The design class comes last, since learning one may mean opening a
 * font.
 */
#include "rows/row_filter.h"

#include "typeset/family_facts.h"
#include "typeset/sample_characters.h"

#include <QFontDatabase>
#include <algorithm>
#include <bit>
#include <iterator>
#include <span>

namespace rows {

// The facts are held by reference, so they must outlive the filter. `rows_` is declared before
// `lacks_` and is therefore filled first; the size has to come from it, as the argument has been
// moved from.
RowFilter::RowFilter(typeset::FamilyFacts &facts, std::vector<Row> rows)
    : facts_(facts), rows_(std::move(rows)), lacks_(rows_.size(), kUnknown)
{
}

void RowFilter::setSample(const QString &text)
{
    // `checked_` and `lacks_` stay as they are: evaluate() needs them to tell which characters are
    // new since the rows were last asked.
    wanted_ = typeset::charactersToDraw(text);
}

void RowFilter::setStyle(bool bold, bool italic)
{
    // Setting the same style again must not throw away what `lacks_` has learned.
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
    // With no family there is no face to ask, so the row stays only while there is nothing to
    // draw.
    if (family < 0)
        return wanted_.empty();
    char32_t &lacks = lacks_[row];
    if (lacks == kUnknown) {
        lacks = facts_.firstMissing(family, bold_, italic_, wanted_);
        return lacks == 0;
    }
    // A limit of 0 means the face had every character, so all the added ones need asking. The
    // search relies on the list being in ascending order.
    const auto below = [](const std::vector<char32_t> &list, char32_t limit) {
        return std::span(list.begin(), limit == 0
                                           ? list.end()
                                           : std::lower_bound(list.begin(), list.end(), limit));
    };
    const char32_t addedBelow =
        added_.empty() ? 0 : facts_.firstMissing(family, bold_, italic_, below(added_, lacks));
    // Say the face lacked m and the text gains b and t. Only b is asked: if it is missing too, it
    // takes the place of m; if not, and m is still in the text, the row stays out and t is not
    // asked.
    if (addedBelow != 0 ||
        (lacks != 0 && std::binary_search(wanted_.begin(), wanted_.end(), lacks))) {
        lacks = addedBelow != 0 ? addedBelow : lacks;
        return false;
    }
    if (lacks != 0) {
        // The character it lacked is gone: ask for the rest above it.
        const auto above = std::upper_bound(wanted_.begin(), wanted_.end(), lacks);
        // Nothing below the old character is missing at this point, so the search starts just
        // after it; 0 lets the row back in.
        lacks = facts_.firstMissing(family, bold_, italic_, std::span(above, wanted_.end()));
    }
    return lacks == 0;
}

namespace {

// The style a kept answer holds for, at the head of its key.
QString styleKey(bool bold, bool italic)
{
    // Gives 0| for regular, 1| for bold, 2| for italic and 3| for both.
    return QString::number((bold ? 1 : 0) | (italic ? 2 : 0)) + u'|';
}

} // namespace

template <typename Meets>
const RowFilter::Bits &RowFilter::answer(Kept kept, const QString &key, Meets meets)
{
    Answer &answer = answers_[kept];
    // The flag matters because some conditions use an empty key, which an entry not yet filled
    // would match.
    if (answer.valid && answer.key == key)
        return answer.bits;
    // Rounded up to whole words: 70 rows take (70 + 63) / 64 = 2. The spare bits past the last row
    // stay 0.
    answer.bits.assign((rows_.size() + 63) / 64, 0);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (meets(i))
            answer.bits[i / 64] |= std::uint64_t(1) << (i % 64);
    }
    answer.key = key;
    answer.valid = true;
    return answer.bits;
}

// Opens no font: a single family of unknown class gives null, and evaluate() then goes through
// meetsClass() instead.
const RowFilter::Bits *RowFilter::classAnswer(int faceClass)
{
    Answer &kept = answers_[kClass];
    const QString key = QString::number(faceClass);
    if (kept.valid && kept.key == key)
        return &kept.bits;
    Bits bits((rows_.size() + 63) / 64, 0);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].family < 0)
            continue;
        const std::optional<typeset::FaceClass> known = facts_.faceClass(rows_[i].family);
        if (!known)
            return nullptr;
        if (int(*known) == faceClass)
            bits[i / 64] |= std::uint64_t(1) << (i % 64);
    }
    // Kept only when complete, as an answer with gaps would go on leaving out families classified
    // later.
    kept = {key, true, std::move(bits)};
    return &kept.bits;
}

std::vector<bool> RowFilter::evaluate(const Conditions &conditions)
{
    classesPending_.clear();
    if (conditions.hasCharacters && conditions.characters != charactersText_) {
        charactersText_ = conditions.characters;
        characters_ = typeset::charactersToDraw(charactersText_);
    }
    const QString style = styleKey(bold_, italic_);
    Bits shown((rows_.size() + 63) / 64, ~std::uint64_t(0));
    const auto narrowBy = [&shown](const Bits &bits) {
        for (std::size_t w = 0; w < shown.size(); ++w)
            shown[w] &= bits[w];
    };
    // Turns a question about a family into one about a row; a row without a family fails it.
    const auto ofFamily = [this](auto fact) {
        return [this, fact](std::size_t i) {
            const int family = rows_[i].family;
            return family >= 0 && fact(family);
        };
    };
    if (conditions.drawsSample) {
        const QString key = style + QString::fromUcs4(wanted_.data(), qsizetype(wanted_.size()));
        // Every row at once: each row's answer holds for the characters checked,
        // which change for all of them together.
        if (!answers_[kDraws].valid || answers_[kDraws].key != key) {
            added_.clear();
            std::set_difference(wanted_.begin(), wanted_.end(), checked_.begin(), checked_.end(),
                                std::back_inserter(added_));
        }
        narrowBy(answer(kDraws, key, [this](std::size_t i) { return drawsSample(i); }));
        // Moved on only after `added_` has been worked out, since that is the difference from the
        // previous set.
        checked_ = wanted_;
    }
    if (conditions.familyView)
        narrowBy(answer(kFold, {}, [this](std::size_t i) { return !folds(rows_[i]); }));
    if (conditions.weightOrWidth()) {
        const QString key = QStringLiteral("%1 %2 %3 %4")
                                .arg(conditions.lightest)
                                .arg(conditions.boldest)
                                .arg(conditions.narrowest)
                                .arg(conditions.widest);
        narrowBy(answer(kRange, key, ofFamily([this, &conditions](int family) {
                            return facts_.hasFaceWithin(family, conditions.lightest,
                                                        conditions.boldest, conditions.narrowest,
                                                        conditions.widest);
                        })));
    }
    if (!conditions.nameContains.isEmpty()) {
        narrowBy(answer(kName, conditions.nameContains, [this, &conditions](std::size_t i) {
            return rows_[i].name.contains(conditions.nameContains, Qt::CaseInsensitive) ||
                   rows_[i].shown.contains(conditions.nameContains, Qt::CaseInsensitive);
        }));
    }
    if (!conditions.language.isEmpty()) {
        // The mark keeps the strict and the near-miss answers for one language apart: bold with
        // near misses for fr gives 1|~fr.
        const QString key = style + (conditions.nearMisses ? u'~' : u'=') + conditions.language;
        narrowBy(answer(kLanguage, key, [this, &conditions](std::size_t i) {
            return meetsLanguage(rows_[i], conditions);
        }));
    }
    // The monospace class is answered here, from the same kept bits as the monospace condition,
    // and is skipped in the class step below.
    if (conditions.monospace || conditions.faceClass == Conditions::kMonospaceClass)
        narrowBy(answer(kMonospace, {}, ofFamily([this](int f) { return facts_.monospace(f); })));
    if (conditions.variable)
        narrowBy(answer(kVariable, {}, ofFamily([this](int f) { return facts_.variable(f); })));
    if (conditions.realItalic)
        narrowBy(answer(kRealItalic, {}, ofFamily([this](int f) { return facts_.realItalic(f); })));
    if (conditions.colour) {
        // The style is in the key because the answer depends on the face drawn; monospace,
        // variable and the like are asked of the family alone, so one answer serves every style.
        narrowBy(answer(kColour, style,
                        ofFamily([this](int f) { return facts_.colour(f, bold_, italic_); })));
    }
    if (conditions.script >= 0) {
        const int script = conditions.script;
        narrowBy(answer(kScript, QString::number(script), ofFamily([this, script](int f) {
                            return ((facts_.writingSystems(f) >> script) & 1) != 0;
                        })));
    }
    if (conditions.installedTwice)
        narrowBy(answer(kTwice, {}, ofFamily([this](int f) { return facts_.installedTwice(f); })));
    if (conditions.openedFromFiles)
        narrowBy(
            answer(kOpened, {}, ofFamily([this](int f) { return facts_.openedFromFiles(f); })));
    if (conditions.hasCharacters) {
        narrowBy(answer(kCharacters, style + charactersText_, [this](std::size_t i) {
            const int family = rows_[i].family;
            return family < 0 ? characters_.empty()
                              : facts_.firstMissing(family, bold_, italic_, characters_) == 0;
        }));
    }
    // Whole words at once where they can be: filling a range of bits is one
    // store a word, where setting them one by one is a pass over every row.
    std::vector<bool> meets(rows_.size());
    for (std::size_t w = 0; w < shown.size(); ++w) {
        const std::size_t first = w * 64;
        // The last word may be only partly used: with 70 rows the second covers 64 to 69, so its
        // end is 70, not 128.
        const std::size_t end = std::min(first + 64, rows_.size());
        if (shown[w] == ~std::uint64_t(0)) {
            std::fill(meets.begin() + std::ptrdiff_t(first), meets.begin() + std::ptrdiff_t(end),
                      true);
            continue;
        }
        // Each turn clears the lowest bit set, so the loop runs once per row kept: 10100 in binary
        // gives rows 2 and 4 of the word.
        for (std::uint64_t bits = shown[w]; bits != 0; bits &= bits - 1) {
            const std::size_t i = first + std::size_t(std::countr_zero(bits));
            if (i < end)
                meets[i] = true;
        }
    }
    if (conditions.faceClass >= 0 && conditions.faceClass != Conditions::kMonospaceClass) {
        // Until every class is known, only the rows the other conditions keep
        // are asked, so only their faces are read.
        if (const Bits *kept = classAnswer(conditions.faceClass)) {
            for (std::size_t i = 0; i < rows_.size(); ++i)
                meets[i] = meets[i] && ((*kept)[i / 64] >> (i % 64)) & 1;
        } else {
            // The order of the tests matters: meetsClass() may open a font or add to the pending
            // list, so a row already out must not reach it.
            for (std::size_t i = 0; i < rows_.size(); ++i)
                meets[i] =
                    meets[i] && rows_[i].family >= 0 && meetsClass(rows_[i].family, conditions);
        }
    }
    return meets;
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
    // The row is left out for now; once the caller has read the pending classes, evaluate() has to
    // run again to bring it in.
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
        // The kept misses belong to one language, so a new one empties them for all four styles.
        languageText_ = conditions.language;
        languageTag_ = languageText_.toUtf8();
        for (auto &style : languageMisses_)
            style.clear();
    }
    auto &answers = languageMisses_[(bold_ ? 1 : 0) | (italic_ ? 2 : 0)];
    if (answers.empty())
        answers.assign(rows_.size(), kUnasked);
    // The index comes from the row's address, so `row` must be an element of `rows_` itself, never
    // a copy.
    std::int16_t &misses = answers[std::size_t(&row - rows_.data())];
    // Counting is put off until near misses are asked for; a plain yes or no is enough without
    // them.
    if (misses == kUnasked)
        misses = facts_.coversLanguage(row.family, bold_, italic_, languageTag_) ? 0 : kUncounted;
    if (misses == 0)
        return true;
    if (!conditions.nearMisses)
        return false;
    // Capped at 32766, so that a real count cannot be taken for kUncounted, which is 32767.
    if (misses == kUncounted)
        misses = std::int16_t(std::min(
            facts_.languageMissCount(row.family, bold_, italic_, languageTag_), INT16_MAX - 1));
    return misses <= kNearMiss;
}

std::vector<int> RowFilter::scriptCounts()
{
    // Counts all rows, whatever the conditions; a writing system's value is its bit number in the
    // family's mask.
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

// A row named by a legacy name of a family with a row of its own.
bool RowFilter::folds(const Row &row)
{
    if (row.family < 0)
        return false;
    // Built once, on first use, which is enough because the rows are set only in the constructor.
    if (hasRow_.empty()) {
        for (const Row &other : rows_) {
            if (other.family < 0)
                continue;
            if (hasRow_.size() <= std::size_t(other.family))
                hasRow_.resize(std::size_t(other.family) + 1);
            hasRow_[std::size_t(other.family)] = true;
        }
    }
    // With rows for families 0 and 3 only, a row that folds into 3 is hidden, while one that folds
    // into 1 or 5 stays, as nothing else would stand for it.
    const int into = facts_.foldsInto(row.family);
    return into >= 0 && std::size_t(into) < hasRow_.size() && hasRow_[std::size_t(into)];
}

} // namespace rows
