#pragma once

#include "platform/label_host.h"

#include <QPoint>
#include <optional>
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
// which rows show. Once anything moved, it keeps the rows' places itself and
// puts a row's labels there only when they are painted, hit or asked about,
// so a change costs the rows in view however many there are.
class RowLayout : public platform::LabelPlacer {
public:
    RowLayout(RowTable &table, Scroller &scroller, platform::PictureBox *picHolder,
              platform::VScrollBar *VScroll, const model::SampleState &sample);
    // The panel outlives the layout, and must not ask it where the rows are.
    ~RowLayout() override;
    RowLayout(const RowLayout &) = delete;
    RowLayout &operator=(const RowLayout &) = delete;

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
    bool isShown(std::size_t row) const;
    // Where the row's top is on the panel, whether or not its labels are there yet.
    float topOf(std::size_t row) const;
    // Puts the row's labels where the layout has it.
    void placeRow(std::size_t row);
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

    void placeIn(const QRect &area, std::vector<const platform::Label *> &found) override;
    void place(int hostPlace) override;
    void shownPlaces(std::vector<int> &places) override;
    void shownItems(std::vector<platform::LabelHost::Item> &items) override;

private:
    // The rows in view, before anything paints them, so a change to a label in
    // view repaints it where it is.
    void placeInView();
    // The rows whose tops lie in [top, bottom) twips: as built, a range of the
    // table's rows, shown or not; otherwise a range of shownRows().
    std::pair<std::size_t, std::size_t> rowsBetween(double top, double bottom) const;
    // Where the row's shown labels are in the panel's labels(), in order.
    void shownPlacesOf(std::size_t row, std::vector<int> &places) const;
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
    // Which layout each row's labels were last put in place for: a row is
    // where the layout has it when this is `generation_`.
    std::vector<unsigned> placedIn_;
    unsigned generation_ = 0;
    // The height the samples take, once a size change gave them the pitch.
    std::optional<float> sampleHeight_;
    bool captured_ = false;
    bool asBuilt_ = true;
    // Every row was built shown, one under another from the top, with no gap.
    bool builtDense_ = false;
    std::vector<bool> shown_;
    std::vector<int> shownRows_;
    // The rows read from the right.
    bool mirrored_ = false;
};

} // namespace rows
