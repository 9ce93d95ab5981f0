#pragma once

#include "platform/form.h"

#include <memory>

class QAction;
class QTimer;

namespace platform {
class CheckBox;
class ColorDialog;
class CommandButton;
class Label;
class ListBox;
class PictureBox;
class TextBox;
class VScrollBar;
} // namespace platform

namespace model {
class FontList;
class SampleState;
} // namespace model

namespace rows {
class FontRows;
struct RowCommands;
} // namespace rows

namespace samples {
class SampleHandlers;
class TypePanel;
} // namespace samples

namespace typeset {
class SamplePainter;
}

namespace windows {

class FontInstaller;
class FrmGlyphoraSplash;
class NoteStrip;

// How far from the main window's left edge (its right edge, right to left) its
// font names reach: what a window opened beside it keeps clear where it can. 0
// for any other widget.
int namesWidth(const QWidget *mainWindow);

// The main window: the sample controls across the top and, below them, one
// row per display font. It wires each event to its handler; the handlers live
// beside their subject, in rows/ (building and scrolling the rows) and
// samples/ (the sample controls).
class FrmGlyphora : public platform::Form {
    Q_OBJECT
public:
    // Draws the samples with the installed fonts' painter unless handed another.
    explicit FrmGlyphora(typeset::SamplePainter *samplePainter = nullptr);
    ~FrmGlyphora() override;

    platform::CommandButton *cmdBackround;
    platform::ColorDialog *cDialog;
    platform::CommandButton *cmdFontColor;
    platform::ListBox *lstFonts;
    platform::CheckBox *chkUnderline;
    platform::CheckBox *chkItalic;
    platform::CheckBox *chkBold;
    platform::TextBox *txtPreviewtext;
    platform::PictureBox *picMainHolder;
    platform::VScrollBar *VScroll;
    platform::PictureBox *picHolder;
    platform::ControlArray<platform::Label> *lblFontItem;
    platform::ControlArray<platform::Label> *lblFontLabel;
    platform::Label *lblSTD;

    FrmGlyphoraSplash *splash() const { return splash_.get(); }
    // The rows, whose shortlist the row menu and its key change.
    rows::FontRows &fontRows() const { return *rows_; }
    // What every sample shows, and how.
    model::SampleState &sampleState() const { return *sample_; }

    // Adds rows for the families in these font files and folders, at their
    // sorted places; what could not be opened is noted in the strip below.
    void openFontFiles(const QStringList &paths);
    void showNotes(const QStringList &notes);

public slots:
    // Files another start handed over: opened here, and the window comes forward.
    void openForwardedFiles(const QStringList &paths, const QByteArray &startupId);

protected:
    void formLoad() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // The commands, each made once: the keys and the row menu share them.
    void makeCommands();
    QAction *command(const QString &name, const QString &text, QList<QKeySequence> keys);
    void wireSampleControls();
    void vScrollChange();
    // Steps the sample size, and the panel follows.
    void stepSampleSize(int direction);
    void showTypePanel();
    // Tells Type Settings how far the axes reach in the faces in view.
    void showFacesInView();
    void showCharacters(const QString &family);
    void showSize();

    void layOutNotes();
    // Installs the rows read from files, or removes the row's family, and the
    // rows follow.
    void installRows(const QStringList &rows);
    void removeRow(const QString &row);

    typeset::SamplePainter &samplePainter_;
    model::SampleState *sample_;
    model::FontList *fontList_;
    std::unique_ptr<rows::RowCommands> commands_;
    NoteStrip *notes_;
    FontInstaller *installer_;
    std::unique_ptr<FrmGlyphoraSplash> splash_;
    std::unique_ptr<rows::FontRows> rows_;
    std::unique_ptr<samples::SampleHandlers> samples_;
    int wheelSizing_ = 0;
    // The rows exist, and can be laid out the other way round.
    bool rowsListed_ = false;
    // Made the first time it is asked for.
    samples::TypePanel *typePanel_ = nullptr;
    QTimer *facesInViewTimer_ = nullptr;
};

} // namespace windows
