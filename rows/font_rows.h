#pragma once

#include "platform/control_array.h"
#include "platform/label.h"
#include "rows/row_sample_painter.h"
#include "rows/tag_painter.h"

#include <QString>
#include <vector>

class QContextMenuEvent;
class QHelpEvent;
class QKeyEvent;
class QPoint;
class QWidget;

namespace platform {
class ListBox;
class PictureBox;
class TextBox;
class VScrollBar;
} // namespace platform

namespace typeset {
class SamplePainter;
}

namespace rows {

class FindField;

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
    FontRows(const FontRows &) = delete;
    FontRows &operator=(const FontRows &) = delete;

    void listFonts();
    void adjustScrolls();
    // A page of the bar: as many steps as the viewport holds.
    void fitScrollPage();
    // Scrolls for a key pressed in the text box; false when it is not a scrolling key.
    bool scrollByKey(const QKeyEvent &key);

    void showFind();
    void findFont();
    void findAgain(int direction);
    void closeFind();

    // The full name of the font whose row is at `point` on the panel, or empty.
    QString fontNameAt(const QPoint &point) const;
    void showRowToolTip(const QHelpEvent &event);
    void showRowMenu(const QContextMenuEvent &event);

private:
    double stepTwips() const;
    double viewportTwips() const;
    double travelTwips() const;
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
};

} // namespace rows
