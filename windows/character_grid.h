#pragma once

#include "typeset/sample_painter.h"

#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <optional>
#include <vector>

namespace windows {

// One cell of the grid: a character, and whether the face has it.
struct GridCell {
    char32_t code;
    bool present;
};

// The characters shown, under a heading for each block, laid out in as many
// columns as fit: a heading takes a row of its own.
class CharacterGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kCodeRole = Qt::UserRole;
    static constexpr int kPresentRole = Qt::UserRole + 1;
    static constexpr int kHeadingRole = Qt::UserRole + 2;

    struct Section {
        QString heading;
        std::size_t firstCell;
        std::size_t cells;
    };

    using QAbstractTableModel::QAbstractTableModel;
    // Cells in code point order; each run of one block gets a heading.
    void setCells(std::vector<GridCell> cells, std::vector<QString> headings,
                  std::vector<std::size_t> sectionStarts);
    void setColumns(int columns);
    int columns() const { return columns_; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The cell at `index`; nothing for a heading or the blank end of a row.
    std::optional<GridCell> cell(const QModelIndex &index) const;
    // Where `code` is shown; invalid when it is not.
    QModelIndex indexOf(char32_t code) const;
    // The rows that hold headings.
    std::vector<int> headingRows() const;
    std::size_t cellCount() const { return cells_.size(); }

private:
    void layOut();
    // The section shown on `row`, by binary search.
    std::size_t sectionAt(int row) const;

    std::vector<GridCell> cells_;
    std::vector<Section> sections_;
    // The first row of each section, its heading's; and one past the last row.
    std::vector<int> sectionRows_;
    int columns_ = 16;
};

// Draws each cell's character in the face through the engine, the way its row draws it.
class CharacterCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    CharacterCellDelegate(typeset::SamplePainter &engine, QObject *parent);
    void setFace(const QString &family, typeset::SampleStyle style);
    void setTypeSettings(const typeset::TypeSettings &settings) { settings_ = settings; }
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    typeset::SamplePainter &engine_;
    QString family_;
    typeset::SampleStyle style_;
    typeset::TypeSettings settings_;
};

// The grid: a table to assistive technology and the keyboard, painting only the
// cells in sight.
class CharacterGrid : public QTableView {
    Q_OBJECT
public:
    static constexpr int kSmallest = 24;
    static constexpr int kLargest = 160;

    CharacterGrid(CharacterGridModel *model, QWidget *parent);
    void setCellSize(int pixels);
    int cellSize() const { return cellSize_; }
    // Moves to the cell of `code` where it is shown; false where it is not.
    bool goTo(char32_t code);
    std::optional<GridCell> currentCell() const;

    void keyboardSearch(const QString &search) override;

signals:
    void currentCellChanged();
    // Enter, Return or a double-click on a cell.
    void cellChosen(const QModelIndex &index);

protected:
    void resizeEvent(QResizeEvent *event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void fitColumns();
    void spanHeadings();

    CharacterGridModel *model_;
    int cellSize_ = 48;
};

} // namespace windows
