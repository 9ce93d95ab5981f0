#pragma once

#include <QString>
#include <vector>

namespace windows {

// One Unicode block: a range of code points under one name.
struct UnicodeBlock {
    QString name;
    char32_t first = 0;
    char32_t last = 0;
    // The code points of it that Unicode has given a character.
    int assigned = 0;
};

// What ICU knows of characters, for the Characters window.
namespace unicode {

constexpr char32_t kLastCodePoint = 0x10FFFF;

// Every block, in code point order, read from ICU once.
const std::vector<UnicodeBlock> &blocks();
// The index in blocks() of the block holding `code`; -1 for a code point in none.
int blockIndex(char32_t code);
bool isAssigned(char32_t code);
// "EURO SIGN"; a control's alias or ICU's label ("<control-0007>") where it has no
// name ("<noncharacter-FFFF>" for a noncharacter), and "unassigned" for a code
// point Unicode has given no character.
QString name(char32_t code);
// "Latin", "Common"; and "Lu", spelled out: "Uppercase Letter".
QString script(char32_t code);
QString category(char32_t code);
// "U+20AC", with at least four digits.
QString codePointText(char32_t code);
// Every character whose name holds each of the words (a name's every word,
// ignoring case); none for no words.
std::vector<char32_t> named(const QString &words);

} // namespace unicode

} // namespace windows
