#pragma once

#include "platform/label_painter.h"

#include <QCoreApplication>
#include <functional>

namespace rows {

class Shortlist;

// Draws a font's name on its tag: shortened word by word to fit, on one line,
// in the direction of its first strong letter. A family on the shortlist has a
// star at the tag's start: its left end, or its right end right to left.
class TagPainter : public platform::LabelPainter {
    Q_DECLARE_TR_FUNCTIONS(rows::TagPainter)

public:
    void paint(QPainter &painter, const QRect &rect,
               const platform::LabelText &text) const override;
    QString description(const QString &caption) const override;
    // The caption as drawn: with its styles counted while stylesOf says so.
    QString withStyles(const QString &caption) const;
    // What follows the name on the tag, " · 36 styles", while stylesOf counts
    // them; empty otherwise.
    QString styleCount(const QString &caption) const;
    QString shown(const QString &caption) const { return shownName ? shownName(caption) : caption; }

    void setShortlist(const Shortlist *shortlist) { shortlist_ = shortlist; }
    // Whether the family a tag names was read from a file rather than installed:
    // its tag has a folded corner at its far end, the left one right to left.
    std::function<bool(const QString &family)> isNotInstalled;
    // While one row stands for each family: how many styles it has, drawn after
    // its name ("Noto Sans Arabic · 36 styles"); 0 draws the name alone.
    std::function<int(const QString &family)> stylesOf;
    // Whether the family is in one of the user's collections: it has the star too.
    std::function<bool(const QString &family)> inCollection;
    // The name the tag draws for a row's name; the name itself without one.
    std::function<QString(const QString &row)> shownName;

private:
    const Shortlist *shortlist_ = nullptr;
};

} // namespace rows
