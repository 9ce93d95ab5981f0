#pragma once

#include "model/font_list.h"

#include <QString>

class QKeyEvent;
class QPoint;

namespace platform {
class PictureBox;
}

namespace rows {

class RowLayout;
class RowTable;

// The row the keyboard and a screen reader are on, held by its family's id so
// that rows added above it leave it where it is. A click on a row makes it
// current; moving it takes the focus to the list.
class CurrentRow {
public:
    CurrentRow(RowTable &table, RowLayout &layout, platform::PictureBox *picHolder);

    void click(const QPoint &point);
    // By `rows` shown rows, down when positive, keeping it in view; with none
    // current, the row at the top becomes current.
    void move(int rows);
    // A key that moves it, pressed while the list has the focus; false for any other.
    bool moveByKey(const QKeyEvent &key, int page);
    // The current row, or -1; with none, or none shown, the row at the top
    // becomes current first.
    int row();
    QString font();
    // The list took the focus: a screen reader hears the current row.
    void listFocused();
    // While the list has the focus, a screen reader hears these words of the
    // current row, as what a command did to it; false when it has not.
    bool say(const QString &words);
    // A current row that narrowing hid gives way to the nearest shown one.
    void keepShown();
    // A find went to this row, or to none for -1: it is current at once while
    // the list has the focus, else once the list takes it or a command asks.
    void offer(int row);
    // Scrolls the row of `id` to the top, when it shows, and offers it.
    void goTo(model::RowId id);

private:
    // Makes a row current, or none for -1, and scrolls it into view.
    void set(int row, bool scroll = true);
    // The shown row `steps` away from `from`, stopping at either end.
    int shownRowFrom(int from, int steps) const;
    void announce();
    // Makes the row offered current, when there is one that still shows.
    bool takeOffered();

    RowTable &table_;
    RowLayout &layout_;
    platform::PictureBox *picHolder_;
    model::RowId id_ = -1;
    model::RowId offered_ = -1;
};

} // namespace rows
