#pragma once

#include <QString>

namespace rows {

// A language as fontconfig names it ("hu", "zh-tw", "ku-am"), said in English
// and in the language itself as far as QLocale knows them.
struct LanguageName {
    QString tag;
    // "Chinese (Taiwan)"; the tag itself for a language QLocale does not know.
    QString english;
    // "繁體中文 (台灣)"; empty where QLocale has no name of its own for it.
    QString native;

    // "Hungarian · magyar · hu", for the Language choice.
    QString caption() const;
};

LanguageName nameOfLanguage(const QString &tag);

// A line of the language, to show in place of the sample text: a sentence of
// its own where the program has one, or else a sample of its script. Empty
// when neither is known.
QString languageSample(const QString &tag);

} // namespace rows
