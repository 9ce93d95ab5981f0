#pragma once

#include "typeset/font_details.h"

#include <QWidget>
#include <iterator>

class QScrollArea;

namespace typeset {
class SamplePainter;
}

namespace windows {

// The sample at each size of the waterfall, one line each, drawn by the engine.
class FontDetailsWaterfall : public QWidget {
    Q_OBJECT
public:
    FontDetailsWaterfall(typeset::SamplePainter &engine, const QString &family,
                         const QString &text);
    // The sizes drawn, in points.
    static constexpr double kSizes[] = {8, 10, 12, 14, 18, 24, 36, 48, 72};
    static constexpr int kLines = int(std::size(kSizes));
    // Where the line at kSizes[line] draws its sample.
    QRect sampleRect(int line) const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int lineHeight(int line) const;
    int captionWidth() const;

    typeset::SamplePainter &engine_;
    QString family_;
    QString text_;
};

// What Glyphora can tell of one family, every field selectable, with a
// waterfall of the sample drawn by the program's own engine.
// A family of many faces shows a page of them at a time, with buttons to the
// pages before and after.
class FontDetailsWindow : public QWidget {
    Q_OBJECT
public:
    FontDetailsWindow(QWidget *parent, typeset::SamplePainter &engine,
                      typeset::FamilyDetails details, const QString &sampleText);

    // Shows the page of faces that starts at `first`.
    void showFaces(int first);
    // Lists the family's styles and the legacy names its row stands for, as
    // while one row stands for each family.
    void listStyles();

signals:
    // "Characters…": every character of the family's face.
    void charactersAsked(const QString &family);
    // Install was pressed, for a family read from files.
    void installRequested(const QString &family);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *detailsForm();
    QWidget *pageBar();
    QWidget *installedTwiceSection();

    typeset::SamplePainter &engine_;
    typeset::FamilyDetails details_;
    QScrollArea *detailsArea_;
    bool listStyles_ = false;
};

// The text with each direction control and other character that draws nothing
// shown as its code point, as "[U+202E]".
QString shownAsText(const QString &text);

// Opens the details of `family` beside the main window, replacing any open
// before: there is one at most, a child of `mainWindow` named "fontDetails".
FontDetailsWindow *showFontDetails(QWidget *mainWindow, typeset::SamplePainter &engine,
                                   const QString &family, const QString &sampleText);

} // namespace windows
