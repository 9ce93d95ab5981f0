#pragma once

#include "model/font_list.h"
#include "platform/control_array.h"
#include "platform/label.h"
#include "rows/row_commands.h"
#include "rows/row_filter.h"
#include "rows/row_sample_painter.h"
#include "rows/shortlist.h"
#include "rows/tag_painter.h"

#include <QString>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <span>
#include <vector>

class QContextMenuEvent;
class QHelpEvent;
class QKeyEvent;
class QLabel;
class QPoint;
class QWidget;

namespace platform {
class ListBox;
class PictureBox;
class TextBox;
class VScrollBar;
} // namespace platform

namespace typeset {
class FamilyFacts;
class SamplePainter;
} // namespace typeset

namespace model {
class SampleState;
}

namespace rows {

class FindField;
class Scroller;
class ShowOnlyBar;

// The controls of the main window that hold the font rows, and what the rows
// do with them: build them, scroll them, find one, and tell which is where.
struct RowControls {
    platform::ListBox *lstFonts;
    platform::TextBox *txtPreviewtext;
    platform::PictureBox *picMainHolder;
    platform::PictureBox *picHolder;
    platform::VScrollBar *VScroll;
    platform::ControlArray<platform::Label> *lblFontItem;
    platform::ControlArray<platform::Label> *lblFontLabel;
};

class FontRows : private RowControls {
public:
    // Hands the templates their painters, so every row loaded from them has one.
    FontRows(const RowControls &controls, model::FontList &families, model::SampleState &sample,
             typeset::SamplePainter &samples, QWidget *window);
    ~FontRows();
    FontRows(const FontRows &) = delete;
    FontRows &operator=(const FontRows &) = delete;

    void listFonts();
    // Rows for families the list took after the rows were built, at these places.
    void addRows(const QList<int> &places);
    void adjustScrolls();
    // A page of the bar: as many steps as the viewport holds.
    void fitScrollPage();
    // The panel's inside, left of the bar, where the notes lie along the foot.
    QRect viewportRect() const;
    // Scrolls for a key pressed in the text box; false when it is not a scrolling key.
    bool scrollByKey(const QKeyEvent &key);

    void showFind();
    void findFont();
    void findAgain(int direction);
    void closeFind();

    // Opens the bar that narrows the rows to those meeting its conditions.
    void showOnly();
    // The sample's text or style changed: rows narrowed by them are chosen again.
    void sampleChanged();
    void styleChanged();
    // Shows every row again, as built.
    void showAll();

    // The sample's size changed: rows grow or shrink to fit it.
    void sizeChanged();
    // Says the sample's size, for a moment over the rows and to a screen reader.
    void showSize();
    // The axes and features every sample is set with changed.
    void typeSettingsChanged();

    // The families on the user's shortlist, kept between runs. A change repaints
    // the family's tag and, while "On the shortlist" narrows, the rows.
    bool isShortlisted(const QString &family) const;
    void setShortlisted(const QString &family, bool on);

    // The full name of the font whose row is at `point` on the panel, or empty.
    QString fontNameAt(const QPoint &point) const;
    void showRowToolTip(const QHelpEvent &event);
    // The row under the pointer becomes current; from the keyboard, the menu is
    // the current row's.
    void showRowMenu(const QContextMenuEvent &event);

    // The current row is the one the keyboard and a screen reader are on. A
    // click on a row makes it current; moving it takes the focus to the list.
    void clickRow(const QPoint &point);
    // By `rows` shown rows, down when positive, keeping it in view; with none
    // current, the row at the top becomes current.
    void moveCurrentRow(int rows);
    // A key pressed while the list has the focus; false when it is not the list's.
    bool listKey(const QKeyEvent &key);
    // The current row's font; with none, the row at the top becomes current.
    QString currentFont();
    // The list took the focus: a screen reader hears the current row.
    void listFocused();
    // What the row menu offers; without them it offers nothing.
    void setCommands(const RowCommands &commands);
    // The text the clipboard takes for "Copy As", by form, for the current
    // style; empty when the family has no face to name.
    enum class CopyForm { Css, FontconfigPattern, FilePath };
    QString copyText(const QString &family, CopyForm form) const;

private:
    // Makes a row current, or none for -1, and scrolls it into view.
    void setCurrentRow(int row, bool scroll = true);
    void announceCurrentRow();
    // A current row that narrowing hid gives way to the nearest shown one.
    void keepCurrentRowShown();
    // The shown row `steps` away from `from`, stopping at either end.
    int shownRowFrom(int from, int steps) const;
    int rowAt(const QPoint &point);
    void popUpRowMenu(const QString &name, const QPoint &globalPos);
    // For a row read from a file, says so and where the file is; empty otherwise.
    QString notInstalledNote(const platform::Label &label) const;
    // The described pitch, or the sample's line when that is taller.
    float pitchTwips() const;
    // The settings the face lacks, said for the mark at the sample's end; empty
    // when `point` is not on a mark.
    QString lackingAt(const QPoint &point) const;
    void flashSize();
    void repaintSamples();
    // Whether a row's face has every feature turned on; unknown until read.
    std::optional<bool> hasFeaturesSet(std::size_t row) const;
    void readPendingFeatures();

    QWidget *window_;
    RowCommands commands_;
    Shortlist shortlist_;
    TagPainter tagPainter_;
    RowSamplePainter samplePainter_;
    FindField *findField_;
    struct FoundRow {
        int place; // among the rows, which skip any that failed to load
        const platform::Label *tag;
    };
    // The rows whose names hold the find field's text, in order.
    std::vector<FoundRow> matches_;
    // The place of the row the last search went to.
    int foundRow_ = -1;
    platform::Label *markedTag_ = nullptr;
    void markFound(const platform::Label *tag);

    // Narrowing: the rows as built, which it hides and moves but never remakes.
    struct BuiltRow {
        model::RowId id;
        platform::Label *tag;
        platform::Label *sample;
        // Its place among the rows as built, which skip none: its top is this
        // many pitches down.
        int slot;
        bool visible;
        // Where the row is now, kept here so a change touches only the labels that move.
        float nowTop;
        bool nowVisible;
    };
    void captureRows();
    // The rows alone, without the facts that narrowing reads.
    void captureLayout();
    Conditions conditions() const;
    void narrow();
    // `resized` when the pitch changed: every row moves, and the samples grow.
    void layOutRows(std::vector<bool> shown, bool asBuilt, bool resized = false);
    // The first row whose top shows in the viewport, or the last shown row when
    // none does, as an index into builtRows_; -1 for none.
    int topRow() const;
    void scrollToRow(int row);
    void updateShowOnlyBar();
    // While `on`, keeps only the shortlisted rows of `shown`, and counts the
    // families of the shortlist that have a row.
    void narrowToShortlist(bool on, std::vector<bool> &shown);
    void onShowOnlyChanged();
    void onShowOnlyEscaped();

    typeset::SamplePainter &engine_;
    model::FontList &families_;
    model::SampleState &sample_;
    // The size the rows are laid out for.
    double laidSize_;
    ShowOnlyBar *showOnlyBar_;
    QLabel *noMatch_;
    std::unique_ptr<Scroller> scroller_;
    std::vector<BuiltRow> builtRows_;
    int builtSlots_ = 0;
    QLabel *sizeFlash_;
    QTimer sizeFlashTimer_;
    // Rows whose features are read a few at a time, while the interface runs.
    std::vector<std::size_t> featuresPending_;
    QTimer featuresTimer_;
    std::unique_ptr<typeset::FamilyFacts> facts_;
    std::unique_ptr<RowFilter> filter_;
    Conditions applied_;
    // The layout the rows have: as built, or the rows shown from the top.
    bool asBuilt_ = true;
    std::vector<bool> shown_;
    std::vector<int> shownRows_;
    // The sample at start-up, and the last one a script put in: a text the user
    // typed is never replaced.
    QString startupSample_;
    QString scriptSample_;
    int script_ = -1;
    // The current row, as an index into builtRows_; -1 for none.
    int current_ = -1;
};

} // namespace rows
