#pragma once

#include "platform/control_array.h"
#include "platform/label.h"
#include "rows/row_filter.h"
#include "rows/row_sample_painter.h"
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
struct TypeSettings;
} // namespace typeset

namespace rows {

class FindField;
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
    FontRows(const RowControls &controls, typeset::SamplePainter &samples, QWidget *window);
    ~FontRows();
    FontRows(const FontRows &) = delete;
    FontRows &operator=(const FontRows &) = delete;

    void listFonts();
    // Rows for families read from font files after the rows were built.
    void addFamilies(const QStringList &families);
    void adjustScrolls();
    // A page of the bar: as many steps as the viewport holds.
    void fitScrollPage();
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

    // The size every sample is drawn at, in points; rows grow to fit it.
    double sampleSize() const { return sampleSize_; }
    void setSampleSize(double points);
    // To the next of the sizes a key steps through, up or down; Ctrl+0 goes back
    // to the start-up size.
    void stepSampleSize(int direction);
    static std::span<const double> sizeSteps();
    static constexpr double kStartupSize = 12;
    // The axes and features every sample is set with.
    void setTypeSettings(const typeset::TypeSettings &settings);
    // What the row menu's "Type Settings…" opens.
    std::function<void()> openTypeSettings;

    // The full name of the font whose row is at `point` on the panel, or empty.
    QString fontNameAt(const QPoint &point) const;
    void showRowToolTip(const QHelpEvent &event);
    void showRowMenu(const QContextMenuEvent &event);

private:
    // For a row read from a file, says so and where the file is; empty otherwise.
    QString notInstalledNote(const platform::Label &label) const;
    // The described pitch, or the sample's line when that is taller.
    float pitchTwips() const;
    // The settings the face lacks, said for the mark at the sample's end; empty
    // when `point` is not on a mark.
    QString lackingAt(const QPoint &point) const;
    void flashSize();
    void repaintSamples();
    void applyTypeSettings();
    // Whether a row's face has every feature turned on; unknown until read.
    std::optional<bool> hasFeaturesSet(std::size_t row) const;
    void readPendingFeatures();
    double stepTwips() const;
    double viewportTwips() const;
    double travelTwips() const;
    // The height of the strips open over the top of the rows.
    double stripTwips() const;
    void layOutStrips();
    void scrollRowToTop(const platform::Label &tag);
    void scrollLastRowIntoView();

    QWidget *window_;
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
    void onShowOnlyChanged();
    void onShowOnlyEscaped();

    typeset::SamplePainter &engine_;
    ShowOnlyBar *showOnlyBar_;
    QLabel *noMatch_;
    int stripPixels_ = 0;
    std::vector<BuiltRow> builtRows_;
    int builtSlots_ = 0;
    double sampleSize_ = kStartupSize;
    std::unique_ptr<typeset::TypeSettings> typeSettings_;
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
    // What the strips were last laid out for.
    std::array<int, 5> laidStrips_{};
    // The sample at start-up, and the last one a script put in: a text the user
    // typed is never replaced.
    QString startupSample_;
    QString scriptSample_;
    int script_ = -1;
};

} // namespace rows
