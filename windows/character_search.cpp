/*
 * Works out what a typed search asks for and sorts the answer by what a face has. The text is
 * tried as a range, then as a list of code points, then as a name, and is otherwise taken as
 * pasted characters; the first reading that fits wins. The search then checks the resulting code
 * points against the map, splitting them into found and missing. The two steps share nothing but
 * the query, so they can run on different threads.
 */
#include "windows/character_search.h"

#include "typeset/character_map.h"
#include "windows/unicode_facts.h"

#include <QRegularExpression>
#include <algorithm>
#include <optional>
#include <unordered_set>

namespace windows {

namespace {

// Takes a hex word with or without a prefix: "U+face" gives 0xFACE, while bare "face" is refused
// for want of a digit. Eight digits are let through to the parse, where the upper bound turns down
// values such as 12345678.
std::optional<char32_t> codePoint(QStringView word)
{
    bool prefixed = false;
    for (const QLatin1StringView prefix : {QLatin1StringView("U+"), QLatin1StringView("0x")}) {
        if (word.startsWith(prefix, Qt::CaseInsensitive)) {
            word = word.mid(2);
            prefixed = true;
            break;
        }
    }
    if (word.isEmpty() || word.size() > 8)
        return std::nullopt;
    const bool hex = std::all_of(word.cbegin(), word.cend(), [](QChar c) {
        return c.isDigit() || (c.toLower() >= u'a' && c.toLower() <= u'f');
    });
    // "face" and "bead" are words of names; "20ac" can only be a code point.
    const bool digit = std::any_of(word.cbegin(), word.cend(), [](QChar c) { return c.isDigit(); });
    if (!hex || (!prefixed && !digit))
        return std::nullopt;
    bool ok = false;
    const uint code = word.toUInt(&ok, 16);
    if (!ok || code > unicode::kLastCodePoint)
        return std::nullopt;
    return char32_t(code);
}

bool nameWords(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return (c.unicode() < 0x80 && c.isLetterOrNumber()) || c == u' ' || c == u'-';
    });
}

} // namespace

CharacterQuery parseCharacterQuery(const QString &text)
{
    CharacterQuery query;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return query;

    // The first part is lazy, so the split falls at the earliest separator. A hyphenated name such
    // as "left-pointing" matches as well; its halves are not hex, so it drops through to the
    // readings below.
    static const QRegularExpression range(QStringLiteral("^(\\S+?)\\s*(?:\\.\\.|-|–)\\s*(\\S+)$"));
    if (const QRegularExpressionMatch match = range.match(trimmed); match.hasMatch()) {
        const auto first = codePoint(match.capturedView(1));
        const auto last = codePoint(match.capturedView(2));
        if (first && last) {
            query.kind = CharacterQuery::Kind::Range;
            query.first = std::min(*first, *last);
            query.last = std::max(*first, *last);
            return query;
        }
    }
    const QList<QStringView> words = QStringView(trimmed).split(
        QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
    // All or nothing: in "20ac euro" the second word empties the list, and the text goes on to be
    // read as a name.
    std::vector<char32_t> codes;
    for (const QStringView word : words) {
        const auto code = codePoint(word);
        if (!code) {
            codes.clear();
            break;
        }
        if (std::find(codes.cbegin(), codes.cend(), *code) == codes.cend())
            codes.push_back(*code);
    }
    if (!codes.empty()) {
        query.kind = CharacterQuery::Kind::CodePoints;
        query.codes = std::move(codes);
        return query;
    }
    // Counts code points, not UTF-16 units, so a character beyond U+FFFF counts as one.
    const QList<uint> characters = trimmed.toUcs4();
    if (characters.size() > 1 && nameWords(trimmed)) {
        query.kind = CharacterQuery::Kind::Name;
        query.words = trimmed;
        return query;
    }
    // Pasted text: its characters as the user sees them, spaces aside.
    query.kind = CharacterQuery::Kind::Text;
    std::unordered_set<char32_t> seen;
    for (const uint character : characters) {
        if (QChar::isSpace(character) && characters.size() > 1)
            continue;
        if (seen.insert(char32_t(character)).second)
            query.codes.push_back(char32_t(character));
    }
    return query;
}

CharacterSearch searchCharacters(const CharacterQuery &query, const typeset::CharacterMap &map)
{
    CharacterSearch result;
    const auto ask = [&](char32_t code, bool countUnassigned) {
        if (map.contains(code))
            result.found.push_back(code);
        else if (countUnassigned || unicode::isAssigned(code)) {
            // The list stops at its cap while the count goes on: 100 lacking characters give 64
            // listed and a count of 100.
            if (result.missing.size() < CharacterSearch::kMissingListed)
                result.missing.push_back(code);
            ++result.missingCount;
        }
    };
    switch (query.kind) {
    case CharacterQuery::Kind::Nothing:
        break;
    case CharacterQuery::Kind::Name:
        for (const char32_t code : unicode::named(query.words))
            ask(code, false);
        break;
    case CharacterQuery::Kind::CodePoints:
    case CharacterQuery::Kind::Text:
        for (const char32_t code : query.codes)
            ask(code, true);
        break;
    case CharacterQuery::Kind::Range:
        for (char32_t code = query.first; code <= query.last; ++code)
            ask(code, false);
        break;
    }
    // CharactersWindow::fill() opens a heading wherever the block changes from one cell to the
    // next, so asked order could repeat headings; unique() also needs equal codes side by side.
    std::sort(result.found.begin(), result.found.end());
    result.found.erase(std::unique(result.found.begin(), result.found.end()), result.found.end());
    return result;
}

} // namespace windows
