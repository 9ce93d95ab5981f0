#pragma once

#include "rows/row_commands.h"

#include <QCoreApplication>
#include <QString>
#include <functional>

class QContextMenuEvent;
class QHelpEvent;
class QMenu;
class QPoint;
class QWidget;

namespace platform {
class Label;
class PictureBox;
} // namespace platform

namespace model {
class SampleState;
}

namespace typeset {
class SamplePainter;
}

namespace rows {

class CurrentRow;
class RowLayout;
class RowTable;
class Shortlist;

// What a row offers beyond itself: its menu of commands, what the clipboard
// takes from it, and the hints over it (the full name, the file a family was
// read from, the settings a face lacks).
class RowActions {
    Q_DECLARE_TR_FUNCTIONS(rows::RowActions)

public:
    RowActions(RowTable &table, RowLayout &layout, CurrentRow &current, const Shortlist &shortlist,
               const model::SampleState &sample, typeset::SamplePainter &engine,
               platform::PictureBox *picHolder, QWidget *window);

    // What the row menu offers; without them it offers nothing.
    void setCommands(const RowCommands &commands) { commands_ = commands; }
    // The row under the pointer becomes current; from the keyboard, the menu is
    // the current row's.
    void showRowMenu(const QContextMenuEvent &event);
    // The current row's menu, below it.
    void popUpCurrentRowMenu();
    void showRowToolTip(const QHelpEvent &event);
    // The full name of the font whose row is at `point` on the panel, or empty.
    QString fontNameAt(const QPoint &point) const;
    // For a row read from a file, says so and where the file is; empty otherwise.
    QString notInstalledNote(const platform::Label &label) const;
    // Rows that cannot draw the text show their own script's sample: the tooltip says so.
    void setOwnSamples(bool on) { ownSamples_ = on; }
    // While one row stands for each family, a static family draws the face
    // nearest the Type Settings' weight and width, and Copy As names that face.
    void setFamilyView(bool on) { familyView_ = on; }
    // What a sample label says of drawing its own script's sample instead of the text.
    QString ownSampleNote(const platform::Label &label) const;
    // The text the clipboard takes for "Copy As", by form, for the current
    // style; empty when the family has no face to name.
    enum class CopyForm { Css, FontconfigPattern, FilePath };
    // What a row's face lacks that narrowing asked for, said on its hint; by family.
    std::function<QString(const QString &family)> noteOf;
    QString copyText(const QString &row, CopyForm form) const;
    // Adds the row's "Add to Collection" menu to its menu.
    std::function<void(QMenu *menu, const QString &family)> addCollectionsMenu;

private:
    void popUpRowMenu(const QString &name, const QPoint &globalPos);
    // The settings the face lacks, said for the mark at the sample's end; empty
    // when `point` is not on a mark.
    QString lackingAt(const QPoint &point) const;
    QString ownSampleNoteAt(const QPoint &point) const;
    // The note of the row at `point`, or empty.
    QString noteAt(const QPoint &point) const;

    RowTable &table_;
    RowLayout &layout_;
    CurrentRow &current_;
    const Shortlist &shortlist_;
    const model::SampleState &sample_;
    typeset::SamplePainter &engine_;
    platform::PictureBox *picHolder_;
    QWidget *window_;
    bool ownSamples_ = false;
    bool familyView_ = false;
    RowCommands commands_;
};

} // namespace rows
