/*
 * Answers questions about single code points, Unicode blocks and name searches from ICU's property
 * data. Two tables are built on first use and then kept for the rest of the run: the block list,
 * which block lookups search by halves, and a text of character names, which word searches scan.
 * The other lookups ask ICU directly on each call. Code points past the last one give an empty or
 * "unassigned" answer, or -1 for a block.
 */
#include "windows/unicode_facts.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <mutex>
#include <string_view>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

namespace windows::unicode {

namespace {

// Walks the code points in ascending order and opens an entry whenever the block changes, so the
// result is sorted by first code point; blockIndex relies on that order.
std::vector<UnicodeBlock> readBlocks()
{
    std::vector<UnicodeBlock> made;
    int current = -1;
    for (char32_t code = 0; code <= kLastCodePoint; ++code) {
        const int block = u_getIntPropertyValue(UChar32(code), UCHAR_BLOCK);
        if (block == UBLOCK_NO_BLOCK) {
            current = -1;
            continue;
        }
        if (block != current) {
            const char *name = u_getPropertyValueName(UCHAR_BLOCK, block, U_LONG_PROPERTY_NAME);
            made.push_back({QString::fromLatin1(name).replace(u'_', u' '), code, code, 0});
            current = block;
        }
        // Unassigned code points inside a block still extend its range; only the count below
        // leaves them out.
        made.back().last = code;
        if (u_charType(UChar32(code)) != U_UNASSIGNED)
            ++made.back().assigned;
    }
    return made;
}

// Every name ICU knows, upper case, one to a line, and where each begins: about
// 4 MB, read once, so a search is a scan of memory rather than of ICU's tables.
struct NameIndex {
    QByteArray text;
    // Code point and byte offset of its name in the text, in the order ICU reports them.
    std::vector<std::pair<char32_t, int>> starts;
};

UBool addName(void *context, UChar32 code, UCharNameChoice, const char *name, int32_t length)
{
    auto *index = static_cast<NameIndex *>(context);
    index->starts.emplace_back(char32_t(code), int(index->text.size()));
    index->text.append(name, length);
    index->text.append('\n');
    // A false return would stop ICU's enumeration here.
    return true;
}

const NameIndex &nameIndex()
{
    static NameIndex index;
    static std::once_flag read;
    std::call_once(read, [] {
        UErrorCode status = U_ZERO_ERROR;
        // ICU's limit is exclusive, hence the one added to take in the last code point.
        u_enumCharNames(0, UChar32(kLastCodePoint) + 1, addName, &index, U_UNICODE_CHAR_NAME,
                        &status);
    });
    return index;
}

} // namespace

const std::vector<UnicodeBlock> &blocks()
{
    static const std::vector<UnicodeBlock> made = readBlocks();
    return made;
}

// Finds the first block that begins after the code and steps back one. For U+0041 that is the
// block at U+0080, so the candidate is the one from U+0000 to U+007F, index 0. A code in a gap
// lies past its candidate's last and gives -1.
int blockIndex(char32_t code)
{
    const std::vector<UnicodeBlock> &all = blocks();
    const auto found = std::upper_bound(
        all.cbegin(), all.cend(), code,
        [](char32_t wanted, const UnicodeBlock &block) { return wanted < block.first; });
    if (found == all.cbegin())
        return -1;
    const auto block = std::prev(found);
    return code <= block->last ? int(block - all.cbegin()) : -1;
}

bool isAssigned(char32_t code)
{
    return code <= kLastCodePoint && u_charType(UChar32(code)) != U_UNASSIGNED;
}

QString name(char32_t code)
{
    // Noncharacters are unassigned too, but Unicode names them as such.
    if (!isAssigned(code) && (code > kLastCodePoint ||
                              !u_hasBinaryProperty(UChar32(code), UCHAR_NONCHARACTER_CODE_POINT)))
        return QCoreApplication::translate("windows::UnicodeFacts", "unassigned");
    char buffer[256];
    for (const UCharNameChoice choice :
         {U_UNICODE_CHAR_NAME, U_CHAR_NAME_ALIAS, U_EXTENDED_CHAR_NAME}) {
        // Reset for each choice, because ICU functions return at once when handed a failed status.
        UErrorCode status = U_ZERO_ERROR;
        const int32_t length = u_charName(UChar32(code), choice, buffer, sizeof buffer, &status);
        if (U_SUCCESS(status) && length > 0)
            return QString::fromLatin1(buffer, std::min<int32_t>(length, sizeof buffer));
    }
    return QCoreApplication::translate("windows::UnicodeFacts", "unassigned");
}

QString script(char32_t code)
{
    if (code > kLastCodePoint)
        return {};
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(UChar32(code), &status);
    if (U_FAILURE(status))
        return {};
    return QString::fromLatin1(uscript_getName(script)).replace(u'_', u' ');
}

QString category(char32_t code)
{
    if (code > kLastCodePoint)
        return {};
    const char *name = u_getPropertyValueName(UCHAR_GENERAL_CATEGORY, u_charType(UChar32(code)),
                                              U_LONG_PROPERTY_NAME);
    return QString::fromLatin1(name).replace(u'_', u' ');
}

// Pads to four digits but never cuts: 0x41 gives U+0041, 0x1F600 gives U+1F600.
QString codePointText(char32_t code)
{
    return QStringLiteral("U+%1").arg(uint(code), 4, 16, QLatin1Char('0')).toUpper();
}

// A name matches when it contains every word, in any order and also inside longer words: "cat"
// finds INDICATOR.
std::vector<char32_t> named(const QString &words)
{
    std::vector<QByteArray> wanted;
    for (const QString &word : words.toUpper().split(u' ', Qt::SkipEmptyParts))
        wanted.push_back(word.toLatin1());
    std::vector<char32_t> found;
    // With no words the all_of below would hold for every name and return them all.
    if (wanted.empty())
        return found;
    const NameIndex &index = nameIndex();
    const std::string_view text(index.text.constData(), std::size_t(index.text.size()));
    for (std::size_t i = 0; i < index.starts.size(); ++i) {
        const int start = index.starts[i].second;
        // Leaves out the newline: SPACE starting at 0 with the next name at 6 ends at 5.
        const int end =
            i + 1 < index.starts.size() ? index.starts[i + 1].second - 1 : int(text.size()) - 1;
        const std::string_view name = text.substr(std::size_t(start), std::size_t(end - start));
        if (std::all_of(wanted.cbegin(), wanted.cend(), [&](const QByteArray &word) {
                return name.find(std::string_view(word.constData(), std::size_t(word.size()))) !=
                       std::string_view::npos;
            }))
            found.push_back(index.starts[i].first);
    }
    return found;
}

} // namespace windows::unicode
