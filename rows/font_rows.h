#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <memory>

class QKeyEvent;
class QWidget;

namespace platform {
class Label;
class ListBox;
class PictureBox;
class TextBox;
class VScrollBar;
template <typename T> class ControlArray;
} // namespace platform

namespace model {
class FontList;
class SampleState;
} // namespace model

namespace typeset {
class SamplePainter;
}

namespace rows {

class CurrentRow;
class RowActions;
class RowFinder;
class Scroller;

// The controls of the main window that hold the font rows.
struct RowControls {
    platform::ListBox *lstFonts;
    platform::TextBox *txtPreviewtext;
    platform::PictureBox *picMainHolder;
    platform::PictureBox *picHolder;
    platform::VScrollBar *VScroll;
    platform::ControlArray<platform::Label> *lblFontItem;
    platform::ControlArray<platform::Label> *lblFontLabel;
};

// The font rows, made of parts that each do one thing: the table of labels,
// their layout, the narrowing that chooses which show, the scroller and the
// strips, find, the current row, and the rows' menu and hints. This puts them
// together and passes the sample's changes on to them.
class FontRows {
    Q_DECLARE_TR_FUNCTIONS(rows::FontRows)

public:
    // Hands the templates their painters, so every row loaded from them has one.
    FontRows(const RowControls &controls, model::FontList &families, model::SampleState &sample,
             typeset::SamplePainter &engine, QWidget *window);
    ~FontRows();
    FontRows(const FontRows &) = delete;
    FontRows &operator=(const FontRows &) = delete;

    void listFonts();
    // The rows read from the side the panel's direction says.
    void followDirection();
    // Rows for families the list took after the rows were built, at these places.
    void addRows(const QList<int> &places);
    // The faces of these families changed, as when they were installed: their
    // rows are drawn again. The rows of the families `gone` show no more.
    void familiesChanged(const QStringList &changed, const QStringList &gone);

    void sampleChanged();
    void styleChanged();
    // Rows grow or shrink to the sample's size.
    void sizeChanged();
    // Says the sample's size, for a moment over the rows and to a screen reader.
    void showSize();
    void typeSettingsChanged();

    // Opens the bar that narrows the rows to those meeting its conditions.
    void showOnly();
    // Narrows the rows to the fonts that have every one of these characters.
    void showFontsWith(const QString &characters);
    // The families on the user's shortlist, kept between runs. A change repaints
    // the family's tag and, while "On the shortlist" narrows, the rows.
    bool isShortlisted(const QString &family) const;
    void setShortlisted(const QString &family, bool on);
    // A key pressed while the list has the focus; false when it is not the list's.
    bool listKey(const QKeyEvent &key);

    // Whether one row stands for each family, as the rows were last chosen.
    bool familyView() const;

    Scroller &scroller() const;
    RowFinder &finder() const;
    CurrentRow &current() const;
    RowActions &actions() const;

private:
    struct Parts;
    std::unique_ptr<Parts> d;
};

} // namespace rows
