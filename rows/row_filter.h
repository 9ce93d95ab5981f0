#pragma once

#include "typeset/face_class.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <climits>
#include <cstdint>
#include <vector>

namespace typeset {
class FamilyFacts;
}

namespace rows {

// The conditions a row must meet to show; each one is off until it is set.
struct Conditions {
    bool drawsSample = false;
    bool monospace = false;
    bool variable = false;
    bool colour = false;
    bool realItalic = false;
    // The face has every feature the type settings turn on.
    bool hasFeatures = false;
    // The family is on the user's shortlist; the rows decide this, not the filter.
    bool shortlisted = false;
    // The face has a glyph for every one of `characters` (those that draw
    // something), apart from the sample text; none set keeps every row.
    bool hasCharacters = false;
    QString characters;
    // The family has the same style in more than one installed file.
    bool installedTwice = false;
    // The row was read from font files opened or dropped, not installed.
    bool openedFromFiles = false;
    // A QFontDatabase::WritingSystem, or -1 for any script.
    int script = -1;
    // The face covers the orthography of this language, by fontconfig's tag;
    // with `nearMisses`, it may lack up to RowFilter::kNearMiss of its
    // characters. Empty for any language.
    QString language;
    bool nearMisses = false;
    // Names containing this, letter case ignored; empty for any name.
    QString nameContains;

    // One row per typographic family: a row named by a legacy name of a family
    // with a row of its own folds into that row.
    bool familyView = false;
    // Weight classes, Thin (0) to Black (8), and width classes, Ultra condensed
    // (0) to Ultra expanded (8): the family has a face in both ranges.
    static constexpr int kLastClass = 8;
    int lightest = 0;
    int boldest = kLastClass;
    int narrowest = 0;
    int widest = kLastClass;
    bool weightOrWidth() const
    {
        return lightest > 0 || boldest < kLastClass || narrowest > 0 || widest < kLastClass;
    }

    // The class of design of the family's regular face: a typeset::FaceClass
    // value, kMonospaceClass for the monospace fact, or -1 for any.
    static constexpr int kMonospaceClass = 100;
    int faceClass = -1;

    // Collections: the family is in this collection of the user's, by name, or
    // empty for any family; the rows decide this, not the filter.
    QString collection;

    bool any() const
    {
        return drawsSample || monospace || variable || colour || realItalic || hasFeatures ||
               shortlisted || hasCharacters || installedTwice || openedFromFiles || script >= 0 ||
               !nameContains.isEmpty() || faceClass >= 0 || !language.isEmpty() || familyView ||
               weightOrWidth() || !collection.isEmpty();
    }
    friend bool operator==(const Conditions &, const Conditions &) = default;
};

// Decides which rows meet the conditions, from the facts fontconfig holds of
// each row's family. A keystroke in the sample asks again of every row, so each
// row remembers a character its face lacks: while the text still holds it the
// row stays out without asking fontconfig. Each condition's answer is kept, a
// bit a row, so turning conditions on and off combines kept answers.
class RowFilter {
public:
    struct Row {
        QString name;
        // The row's family among the facts, or -1 when it is not listed.
        int family;
        // The name as the row shows it, where the user's language changes it.
        QString shown = {};
    };

    RowFilter(typeset::FamilyFacts &facts, std::vector<Row> rows);
    // The most characters of a language's orthography a near miss lacks.
    static constexpr int kNearMiss = 3;

    void setSample(const QString &text);
    void setStyle(bool bold, bool italic);
    // Whether each row meets every condition that is on, by row.
    std::vector<bool> evaluate(const Conditions &conditions);
    // How many rows support each writing system, by its value.
    std::vector<int> scriptCounts();
    // Whether a class whose face must be opened to know is read at once, or
    // left out and the family kept among those pending, for the caller to read.
    void setReadsFaces(bool reads) { readsFaces_ = reads; }
    // The families left out by the last evaluate() as not yet classified.
    const std::vector<int> &classesPending() const { return classesPending_; }

private:
    // One bit a row, 64 rows a word.
    using Bits = std::vector<std::uint64_t>;
    // The conditions whose answers are kept, one answer each: the last asked.
    enum Kept {
        kDraws,
        kName,
        kLanguage,
        kFold,
        kRange,
        kMonospace,
        kVariable,
        kRealItalic,
        kColour,
        kScript,
        kTwice,
        kOpened,
        kCharacters,
        kClass,
        kKeptCount
    };
    struct Answer {
        QString key;
        bool valid = false;
        Bits bits;
    };
    // The answer kept for `kept` under `key`, asking `meets` of every row when
    // there is none.
    template <typename Meets> const Bits &answer(Kept kept, const QString &key, Meets meets);
    std::array<Answer, kKeptCount> answers_;
    // The class condition's answer, kept only once every family's class is known.
    const Bits *classAnswer(int faceClass);
    bool drawsSample(std::size_t row);
    bool meetsClass(int family, const Conditions &conditions);
    bool meetsLanguage(const Row &row, const Conditions &conditions);
    bool folds(const Row &row);
    // By family: whether some row draws it, so a row can fold into it.
    std::vector<bool> hasRow_;

    typeset::FamilyFacts &facts_;
    std::vector<Row> rows_;
    bool bold_ = false;
    bool italic_ = false;
    // The sample's characters, and those every `lacks_` entry was found against.
    std::vector<char32_t> wanted_;
    std::vector<char32_t> checked_;
    // Those of `wanted_` not in `checked_`.
    std::vector<char32_t> added_;
    // By row: a character of `checked_` its face lacks, 0 when it has them all,
    // or kUnknown when not yet asked.
    std::vector<char32_t> lacks_;
    // The characters of Conditions::characters, as last worked out.
    QString charactersText_;
    std::vector<char32_t> characters_;
    static constexpr char32_t kUnknown = 0xFFFFFFFF;
    // The class condition's faces to read.
    bool readsFaces_ = true;
    std::vector<int> classesPending_;
    // Conditions::language as fontconfig takes it, and by style and row what
    // the face lacks of it: kUnasked, 0 when it covers it, the count of
    // characters it lacks, or kUncounted until near misses ask.
    QString languageText_;
    QByteArray languageTag_;
    std::vector<std::int16_t> languageMisses_[4];
    static constexpr std::int16_t kUnasked = -1;
    static constexpr std::int16_t kUncounted = INT16_MAX;
};

} // namespace rows
