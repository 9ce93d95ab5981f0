#pragma once

#include <QRect>
#include <array>
#include <functional>

class QKeyEvent;
class QLabel;

namespace platform {
class PictureBox;
class VScrollBar;
} // namespace platform

namespace rows {

class FindField;
class ShowOnlyBar;

// The bar, the panel of rows it moves, and the strips open over the top of the
// rows (Show only, find, no match), which push the rows down. Everything here
// measures the same viewport: the panel's inside, beside the bar, below the
// strips.
class Scroller {
public:
    Scroller(platform::PictureBox *picMainHolder, platform::PictureBox *picHolder,
             platform::VScrollBar *VScroll, ShowOnlyBar *showOnlyBar, FindField *findField,
             QLabel *noMatch);

    // Moves the panel to where the bar says.
    void adjustScrolls();
    // A page of the bar: as many steps as the viewport holds.
    void fitScrollPage();
    // Scrolls for a key pressed in the text box; false when it is not a scrolling key.
    bool scrollByKey(const QKeyEvent &key);
    // To the top of the viewport, a row whose top is this far down the panel.
    void scrollRowToTop(double top);
    // The least scrolling that shows the whole of a row, below any strip.
    void scrollIntoView(double top, double bottom);
    void layOutStrips();

    // The panel's inside, beside the bar, in the window's pixels; the strips
    // and the notes lie along its edges.
    QRect viewportRect() const;
    double viewportTwips() const;
    // How far down the panel the viewport's top edge is.
    double seenTwips() const;
    // A row's pitch, which the open Show only bar always leaves room for.
    std::function<float()> rowPitchTwips;
    // Told after the panel moved, so what came into view can be put in place.
    std::function<void()> viewportMoved;

private:
    double stepTwips() const;
    double travelTwips() const;
    double stripTwips() const;
    void scrollLastRowIntoView();

    platform::PictureBox *picMainHolder_;
    platform::PictureBox *picHolder_;
    platform::VScrollBar *VScroll_;
    ShowOnlyBar *showOnlyBar_;
    FindField *findField_;
    QLabel *noMatch_;
    int stripPixels_ = 0;
    // What the strips were last laid out for.
    std::array<int, 6> laidStrips_{};
};

} // namespace rows
