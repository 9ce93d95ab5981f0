#pragma once

#include <QString>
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
    // Names containing this, letter case ignored; empty for any name.
    QString nameContains;

    // Collections: the family is in this collection of the user's, by name, or
    // empty for any family; the rows decide this, not the filter.
    QString collection;

    bool any() const
    {
        return drawsSample || monospace || variable || colour || realItalic || hasFeatures ||
               shortlisted || hasCharacters || installedTwice || openedFromFiles || script >= 0 ||
               !nameContains.isEmpty() || !collection.isEmpty();
    }
    friend bool operator==(const Conditions &, const Conditions &) = default;
};

// Decides which rows meet the conditions, from the facts fontconfig holds of
// each row's family. A keystroke in the sample asks again of every row, so each
// row remembers a character its face lacks: while the text still holds it the
// row stays out without asking fontconfig.
class RowFilter {
public:
    struct Row {
        QString name;
        // The row's family among the facts, or -1 when it is not listed.
        int family;
    };

    RowFilter(typeset::FamilyFacts &facts, std::vector<Row> rows);

    void setSample(const QString &text);
    void setStyle(bool bold, bool italic);
    // Whether each row meets every condition that is on, by row.
    std::vector<bool> evaluate(const Conditions &conditions);
    // How many rows support each writing system, by its value.
    std::vector<int> scriptCounts();

private:
    bool drawsSample(std::size_t row);
    bool meets(const Row &row, const Conditions &conditions);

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
};

} // namespace rows
