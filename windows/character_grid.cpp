/*
 * Shows characters in a table of square cells, divided into sections that each begin with a
 * heading row. The model keeps one flat list of cells and works out, for the current number of
 * columns, which row and column each falls on. The view derives that number from its width, so a
 * resize or a new cell size can reset the model; the view then spans the headings again and
 * returns to the character that was current. The delegate reads the model's roles to tell
 * headings, blanks, present and missing characters apart. Cursor movement passes over headings and
 * blanks.
 */
#include "windows/character_grid.h"

#include "windows/unicode_facts.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace windows {

// `cells` must ascend by code, because indexOf does a binary search. `sectionStarts` must ascend
// from 0, and `headings` needs an entry for each start.
void CharacterGridModel::setCells(std::vector<GridCell> cells, std::vector<QString> headings,
                                  std::vector<std::size_t> sectionStarts)
{
    beginResetModel();
    cells_ = std::move(cells);
    sections_.clear();
    for (std::size_t i = 0; i < sectionStarts.size(); ++i) {
        // A section runs to the start of the next, the last to the end of the cells: starts 0 and
        // 32 over 100 cells give sections of 32 and 68.
        const std::size_t end = i + 1 < sectionStarts.size() ? sectionStarts[i + 1] : cells_.size();
        sections_.push_back({headings[i], sectionStarts[i], end - sectionStarts[i]});
    }
    layOut();
    endResetModel();
}

void CharacterGridModel::setColumns(int columns)
{
    // An unchanged count returns early, because a reset makes the view forget its current cell. At
    // least one column is kept, as layOut and indexOf divide by the count.
    columns = std::max(columns, 1);
    if (columns == columns_)
        return;
    beginResetModel();
    columns_ = columns;
    layOut();
    endResetModel();
}

// Fills sectionRows_ with the row of each section's heading, followed by one more entry, the total
// number of rows. It has to run whenever the sections or the columns change, inside the reset.
void CharacterGridModel::layOut()
{
    sectionRows_.clear();
    int row = 0;
    for (const Section &section : sections_) {
        sectionRows_.push_back(row);
        // One row for the heading plus the cells divided by the columns, rounded up: 33 cells in
        // 16 columns take 1 + 3 rows. An empty section keeps its heading row alone.
        row += 1 + int((section.cells + std::size_t(columns_) - 1) / std::size_t(columns_));
    }
    sectionRows_.push_back(row);
}

// The row must lie below rowCount(), which callers check first. The closing total is left out of
// the search. With headings on rows 0 and 4, row 5 gives section 1, and so does row 4, as a
// heading belongs to the section it opens.
std::size_t CharacterGridModel::sectionAt(int row) const
{
    const auto after = std::upper_bound(sectionRows_.cbegin(), sectionRows_.cend() - 1, row);
    return std::size_t(after - sectionRows_.cbegin()) - 1;
}

int CharacterGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || sectionRows_.empty() ? 0 : sectionRows_.back();
}

int CharacterGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : columns_;
}

// Empty for a heading, for the blanks after a section's last character and for an index outside
// the table. The rest of the code relies on this to tell whether a position holds a character.
std::optional<GridCell> CharacterGridModel::cell(const QModelIndex &index) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columns_)
        return std::nullopt;
    const std::size_t s = sectionAt(index.row());
    // The heading row itself comes out as -1.
    const int line = index.row() - sectionRows_[s] - 1;
    if (line < 0)
        return std::nullopt;
    const std::size_t within =
        std::size_t(line) * std::size_t(columns_) + std::size_t(index.column());
    if (within >= sections_[s].cells)
        return std::nullopt;
    return cells_[sections_[s].firstCell + within];
}

QModelIndex CharacterGridModel::indexOf(char32_t code) const
{
    const auto found =
        std::lower_bound(cells_.cbegin(), cells_.cend(), code,
                         [](const GridCell &cell, char32_t wanted) { return cell.code < wanted; });
    if (found == cells_.cend() || found->code != code)
        return {};
    const std::size_t at = std::size_t(found - cells_.cbegin());
    // Finds the last section that starts at or before the cell. Where an empty section shares its
    // start with the next one, this picks the later, which holds the cell.
    const auto section =
        std::upper_bound(sections_.cbegin(), sections_.cend(), at,
                         [](std::size_t wanted, const Section &s) { return wanted < s.firstCell; });
    const std::size_t s = std::size_t(section - sections_.cbegin()) - 1;
    const std::size_t within = at - sections_[s].firstCell;
    // The reverse of cell(): cell 18 under a heading on row 4, in 16 columns, is row 4 + 1 + 1,
    // column 2. The first 1 steps over the heading.
    return index(sectionRows_[s] + 1 + int(within / std::size_t(columns_)),
                 int(within % std::size_t(columns_)));
}

std::vector<int> CharacterGridModel::headingRows() const
{
    // Drops the closing total, which is no heading. Before the first layout there is no total to
    // drop.
    return std::vector<int>(sectionRows_.cbegin(),
                            sectionRows_.cend() - (sectionRows_.empty() ? 0 : 1));
}

QVariant CharacterGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const std::size_t s = sectionAt(index.row());
    if (index.row() == sectionRows_[s]) {
        // Only the first column carries the heading, since the view spans it over the others.
        if (index.column() != 0)
            return {};
        switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
        case Qt::ToolTipRole:
            return sections_[s].heading;
        case kHeadingRole:
            return true;
        default:
            return {};
        }
    }
    const std::optional<GridCell> shown = cell(index);
    if (!shown)
        return {};
    const QString text = QString::fromUcs4(&shown->code, 1);
    switch (role) {
    case Qt::DisplayRole:
        return text;
    case Qt::AccessibleTextRole:
    case Qt::ToolTipRole: {
        // The three texts are filled in by one call, so a cell showing `%` cannot be mistaken for
        // a placeholder.
        QString said =
            QStringLiteral("%1, %2, %3")
                .arg(text, unicode::name(shown->code), unicode::codePointText(shown->code));
        if (!shown->present)
            said += tr(", not in this font");
        return said;
    }
    case kCodeRole:
        return uint(shown->code);
    case kPresentRole:
        return shown->present;
    default:
        return {};
    }
}

Qt::ItemFlags CharacterGridModel::flags(const QModelIndex &index) const
{
    return cell(index) ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::ItemIsEnabled;
}

CharacterCellDelegate::CharacterCellDelegate(typeset::SamplePainter &engine, QObject *parent)
    : QStyledItemDelegate(parent), engine_(engine)
{
}

// Only stores the face; cells already on screen change when the view is next repainted.
void CharacterCellDelegate::setFace(const QString &family, typeset::SampleStyle style)
{
    family_ = family;
    style_ = style;
}

void CharacterCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const
{
    const QPalette &palette = option.palette;
    const QRect box = option.rect;
    if (index.data(CharacterGridModel::kHeadingRole).toBool()) {
        painter->fillRect(box, palette.alternateBase());
        QFont bold = option.font;
        bold.setBold(true);
        painter->setFont(bold);
        painter->setPen(palette.color(QPalette::Text));
        painter->drawText(box.adjusted(6, 0, -6, 0), Qt::AlignVCenter | Qt::AlignLeft,
                          option.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight,
                                                        box.width() - 12));
        return;
    }
    const QVariant code = index.data(CharacterGridModel::kCodeRole);
    // Blanks have no code and stay unpainted.
    if (!code.isValid())
        return;
    const bool selected = option.state & QStyle::State_Selected;
    if (selected)
        painter->fillRect(box, palette.highlight());
    painter->setPen(palette.color(QPalette::Mid));
    // A one-pixel outline reaches one pixel past the rectangle's width and height, hence the -1 to
    // stay inside the cell.
    painter->drawRect(box.adjusted(0, 0, -1, -1));
    const QColor ink = palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    const QString text = index.data().toString();
    if (!index.data(CharacterGridModel::kPresentRole).toBool()) {
        // What the face lacks: a hollow cell, the character in the interface's font.
        QPen dashed(palette.color(QPalette::Mid), 1, Qt::DashLine);
        painter->setPen(dashed);
        painter->drawRect(box.adjusted(4, 4, -5, -5));
        painter->setPen(palette.color(QPalette::PlaceholderText));
        painter->drawText(box, Qt::AlignCenter, text);
        return;
    }
    // Drawn at about half the cell's height, centred on its advance.
    const double dpi = painter->device() ? painter->device()->logicalDpiY() : 96;
    const double pixelSize = box.height() * 0.5;
    // A cell 48 pixels high gives 24 pixels, which is 18 points at 96 dpi.
    const qreal pointSize = pixelSize * 72.0 / dpi;
    const double ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1;
    // The advance is measured in device pixels and divided back: at a ratio of 2, 24 pixels are
    // measured as 48 and halved. A face the engine cannot measure counts as one em wide.
    const double advance =
        engine_.advance(family_, pixelSize * ratio, style_, text).value_or(pixelSize * ratio) /
        ratio;
    const int left = box.left() + int((box.width() - advance) / 2);
    const int top = box.top() + int(box.height() * 0.18);
    painter->save();
    // Keeps tall or wide glyphs off the outline and the neighbouring cells; the restore below
    // lifts the clip again.
    painter->setClipRect(box.adjusted(1, 1, -1, -1));
    engine_.paint(*painter, QRect(left, top, box.right() - left, box.bottom() - top), family_,
                  pointSize, style_, text, ink, settings_);
    painter->restore();
}

CharacterGrid::CharacterGrid(CharacterGridModel *model, QWidget *parent)
    : QTableView(parent), model_(model)
{
    setModel(model);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The style's own minimum could otherwise be larger than a small cell.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    // The delegate outlines the cells itself, so blanks get no lines.
    setShowGrid(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A bar that came and went would change the columns that fit, and so the rows.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setTabKeyNavigation(false);
    setWordWrap(false);
    // Connected after setModel, so the view's own handling of a reset has run before the spans are
    // set, and before setCellSize, whose first layout may already reset the model.
    connect(model, &QAbstractItemModel::modelReset, this, &CharacterGrid::spanHeadings);
    setCellSize(cellSize_);
}

void CharacterGrid::setCellSize(int pixels)
{
    // Read before the columns change, since a reset clears the current index; goTo finds the
    // character again by its code.
    const std::optional<GridCell> current = currentCell();
    cellSize_ = std::clamp(pixels, kSmallest, kLargest);
    horizontalHeader()->setDefaultSectionSize(cellSize_);
    verticalHeader()->setDefaultSectionSize(cellSize_);
    verticalScrollBar()->setSingleStep(std::max(cellSize_ / 3, 1));
    fitColumns();
    if (current)
        goTo(current->code);
}

void CharacterGrid::fitColumns()
{
    const int width = viewport()->width();
    // A viewport 500 pixels wide with 48-pixel cells holds 10 columns; the 20 pixels left over
    // stay empty.
    model_->setColumns(std::max(width / cellSize_, 1));
}

void CharacterGrid::spanHeadings()
{
    clearSpans();
    // With one column a heading already fills its row, and Qt refuses a span of a single cell.
    if (model_->columns() > 1)
        for (const int row : model_->headingRows())
            setSpan(row, 0, 1, model_->columns());
    // A reset clears the current cell without currentChanged being called, so listeners are told
    // here. Where goTo follows, they hear again once the character is restored.
    emit currentCellChanged();
}

void CharacterGrid::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    const std::optional<GridCell> current = currentCell();
    const int before = model_->columns();
    fitColumns();
    // Scrolls back to the character only if the columns changed, so that other resizes leave the
    // scroll position alone.
    if (current && model_->columns() != before)
        goTo(current->code);
}

bool CharacterGrid::goTo(char32_t code)
{
    const QModelIndex at = model_->indexOf(code);
    if (!at.isValid())
        return false;
    setCurrentIndex(at);
    scrollTo(at);
    return true;
}

std::optional<GridCell> CharacterGrid::currentCell() const
{
    return model_->cell(currentIndex());
}

void CharacterGrid::keyboardSearch(const QString &search)
{
    // Typing a character goes to it; Qt's own search would match text prefixes.
    const QList<uint> typed = search.toUcs4();
    if (!typed.isEmpty() && !QChar::isSpace(typed.back()))
        goTo(char32_t(typed.back()));
}

QModelIndex CharacterGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const int rows = model_->rowCount();
    const int columns = model_->columns();
    const QModelIndex current = currentIndex();
    // The cell on `row` at `column` or, where the row is short, its last one.
    const auto cellOn = [&](int row, int column) -> QModelIndex {
        // On a row with 3 characters, column 10 leads to column 2. A heading row has none and
        // gives an invalid index.
        for (int c = column; c >= 0; --c)
            if (model_->cell(model_->index(row, c)))
                return model_->index(row, c);
        return {};
    };
    switch (action) {
    case MoveLeft:
    case MoveRight:
    case MovePrevious:
    case MoveNext: {
        // Left and right run on through the headings, from block to block.
        if (!current.isValid())
            break;
        const int step = action == MoveLeft || action == MovePrevious ? -1 : 1;
        // Rows and columns are counted as one running position. With 16 columns, a step right from
        // row 3 column 15 goes from 63 to 64; if row 4 is a heading, the search runs on to 80, row
        // 5 column 0. At either end of the table the cursor stays put.
        for (long at = long(current.row()) * columns + current.column() + step;
             at >= 0 && at < long(rows) * columns; at += step) {
            const QModelIndex next = model_->index(int(at / columns), int(at % columns));
            if (model_->cell(next))
                return next;
        }
        return current;
    }
    case MoveUp:
    case MoveDown:
    case MovePageUp:
    case MovePageDown: {
        // Qt picks the row, which for the page keys depends on the visible height. From there the
        // search goes on in the same direction to the first row with a character, so Down crosses
        // a heading in one press.
        const QModelIndex moved = QTableView::moveCursor(action, modifiers);
        if (!moved.isValid())
            return moved;
        const int step = action == MoveUp || action == MovePageUp ? -1 : 1;
        for (int row = moved.row(); row >= 0 && row < rows; row += step)
            if (const QModelIndex next = cellOn(row, moved.column()); next.isValid())
                return next;
        return current;
    }
    case MoveHome:
    case MoveEnd: {
        const QModelIndex moved = QTableView::moveCursor(action, modifiers);
        if (!moved.isValid() || model_->cell(moved))
            return moved;
        // Searches inwards from where Qt lands: Ctrl+Home reaches the first heading and goes
        // forward to the first character, while End on a short row goes back to its last one.
        const int step = action == MoveHome ? 1 : -1;
        for (long at = long(moved.row()) * columns + moved.column();
             at >= 0 && at < long(rows) * columns; at += step) {
            const QModelIndex next = model_->index(int(at / columns), int(at % columns));
            if (model_->cell(next))
                return next;
        }
        return current;
    }
    }
    return QTableView::moveCursor(action, modifiers);
}

void CharacterGrid::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        model_->cell(currentIndex())) {
        emit cellChosen(currentIndex());
        // Returning here keeps the key from QTableView, so choosing a cell does not also trigger
        // its own handling of Enter.
        return;
    }
    QTableView::keyPressEvent(event);
}

void CharacterGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTableView::mouseDoubleClickEvent(event);
    const QModelIndex at = indexAt(event->position().toPoint());
    // A double click on a heading, a blank or the space beyond the cells chooses nothing.
    if (event->button() == Qt::LeftButton && model_->cell(at))
        emit cellChosen(at);
}

void CharacterGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    emit currentCellChanged();
}

} // namespace windows
