#pragma once

#include <QPoint>
#include <vector>

namespace platform {
class PictureBox;
class VScrollBar;
} // namespace platform

namespace model {
class SampleState;
}

namespace rows {

class RowTable;
class Scroller;

// Where the rows are: as built, or the rows shown one under another from the
// top, a pitch apart. The only code that moves the labels; it never decides
// which rows show.
class RowLayout {
public:
    RowLayout(RowTable &table, Scroller &scroller, platform::PictureBox *picHolder,
              platform::VScrollBar *VScroll, const model::SampleState &sample);

    // The described pitch, or the sample's line when that is taller.
    float pitchTwips() const;
    // Shows the rows `shown`, by row; as built, those built to show. The row at
    // the top stays there, or the nearest one before it that still shows.
    // False when nothing moved.
    bool show(std::vector<bool> shown, bool asBuilt);
    // The sample's size changed: the rows take its pitch, and the top row stays.
    void resize();
    // New rows were put among the others at these places, shown or not.
    void rowsAdded(const std::vector<std::size_t> &fresh, bool shownFresh);

    bool asBuilt() const { return asBuilt_; }
    bool isShown(std::size_t row) const { return now_[row].visible; }
    // The rows shown, in order, however few among how many.
    const std::vector<int> &shownRows() const { return shownRows_; }
    // The first row whose top shows in the viewport, or the last shown row when
    // none does; -1 for none.
    int topRow();
    void scrollToRow(int row);
    void scrollIntoView(std::size_t row);
    // The row under `point` on the panel, or -1.
    int rowAt(const QPoint &point);

    // The layout the rows were built with, read from their labels the first
    // time anything asks where a row is.
    void capture();
    // Right to left, the rows read from the panel's right edge; left to right,
    // as built. Changes nothing while the direction stays as it was.
    void followDirection();

private:
    struct Place {
        float top;
        bool visible;
    };
    // `resized` when the pitch changed: every row moves, and the samples grow.
    void layOut(std::vector<bool> shown, bool asBuilt, bool resized = false);
    // The panel's height and the scroll bar's range, for the rows laid out.
    void fitPanel();
    // Mirrors the row's labels within the panel's inside: the tag goes to the
    // other edge and the sample beside it. Twice puts them back.
    void mirrorAcross(std::size_t row);

    RowTable &table_;
    Scroller &scroller_;
    platform::PictureBox *picHolder_;
    platform::VScrollBar *VScroll_;
    const model::SampleState &sample_;
    // The size the rows are laid out for.
    double laidSize_;
    // Where each row is now, kept here so a change touches only the labels that move.
    std::vector<Place> now_;
    bool asBuilt_ = true;
    // Every row was built shown, one under another from the top, with no gap.
    bool builtDense_ = false;
    std::vector<bool> shown_;
    std::vector<int> shownRows_;
    // The rows read from the right.
    bool mirrored_ = false;
};

} // namespace rows
