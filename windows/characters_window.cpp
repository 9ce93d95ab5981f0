/*
 * Shows the characters of one font face in a grid under block headings, beside a preview and facts
 * about the selected one. showFamily() reads the face's map and counts it per block; fill() turns
 * that map, or the search result when there is one, into cells, and showDetails() follows the
 * current cell. Typing reaches startSearch() through a delay timer; the search runs on another
 * thread over a shared map, and searchFinished() takes its result if the generation still matches.
 * fill() and searches read the map, so showFamily() has to come first.
 */
#include "windows/characters_window.h"

#include "platform/window_placement.h"
#include "typeset/font_families.h"

#include "windows/character_grid.h"
#include "windows/frm_glyphora.h"
#include "windows/unicode_facts.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace windows {

namespace {

// A block heading lists this many of the characters the face lacks at most.
constexpr int kMissingNamed = 8;
// A paste of a whole book is still searched, character by character.
constexpr int kSearchLengthMost = 1 << 20;
constexpr int kSearchDelayMs = 150;

// The length is given because a lone code point has no terminator. Above U+FFFF the text is two
// QChars long: U+1F600 gives the pair D83D DE00.
QString characterText(char32_t code)
{
    return QString::fromUcs4(&code, 1);
}

// Plain text is forced because labels show searched characters and font names, where a less-than
// sign must not start rich text.
QLabel *detailLabel(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setWordWrap(true);
    return label;
}

} // namespace

CharacterPreview::CharacterPreview(typeset::SamplePainter &engine, QWidget *parent)
    : QWidget(parent), engine_(engine)
{
    setObjectName(QStringLiteral("characterPreview"));
    setAccessibleName(tr("Character"));
}

// Keeps what to draw and leaves the drawing to paintEvent(); without a character the box stays
// blank. The name hides QWidget::show(), so the widget becomes visible with its parent and not
// through this call.
void CharacterPreview::show(const QString &family, typeset::SampleStyle style,
                            std::optional<char32_t> code)
{
    family_ = family;
    style_ = style;
    code_ = code;
    setAccessibleDescription(code ? characterText(*code) : QString());
    update();
}

QSize CharacterPreview::sizeHint() const
{
    return {160, 160};
}

// Centres the character by its advance, not by its ink. In a box of 160 by 160 the size is 80
// pixels, the top is at 28, and an advance of 48 puts the left edge at (160 - 48) / 2 = 56.
void CharacterPreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    if (!code_)
        return;
    const QString text = characterText(*code_);
    const double pixelSize = height() * 0.5;
    const double ratio = devicePixelRatioF();
    // Measured in device pixels and divided back, so that the width fits a scaled screen: 80
    // logical pixels at ratio 2 are measured at 160. If the engine gives no advance, one em is
    // assumed, 80 here.
    const double advance =
        engine_.advance(family_, pixelSize * ratio, style_, text).value_or(pixelSize * ratio) /
        ratio;
    // Negative when the character is wider than the box, so that it overhangs both sides alike: an
    // advance of 200 in 160 gives -20.
    const int left = int((width() - advance) / 2);
    const int top = int(height() * 0.18);
    // The engine paints in points but measures in pixels: 80 pixels at 96 dpi are 60 points.
    engine_.paint(painter, QRect(left, top, width() - left, height() - top), family_,
                  pixelSize * 72.0 / logicalDpiY(), style_, text, palette().color(QPalette::Text),
                  settings_);
}

// showCharacters() finds the window by this object name, and deletion on close makes it build a
// new one next time. The size is cut to the parent's screen, else to the primary one, else to an
// assumed 1024 by 768.
CharactersWindow::CharactersWindow(QWidget *parent, typeset::SamplePainter &engine)
    : QWidget(parent, Qt::Window), engine_(engine)
{
    setObjectName(QStringLiteral("characters"));
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    connect(&searching_, &QFutureWatcher<CharacterSearch>::finished, this,
            &CharactersWindow::searchFinished);
    const QRect screen = parent && parent->screen() ? parent->screen()->availableGeometry()
                         : QGuiApplication::primaryScreen()
                             ? QGuiApplication::primaryScreen()->availableGeometry()
                             : QRect(0, 0, 1024, 768);
    resize(std::min(920, screen.width()), std::min(640, screen.height()));
}

CharactersWindow::~CharactersWindow()
{
    // The search reads only its own copies; its result is let go unread.
    searching_.disconnect(this);
}

// The shortcut works because the action is added to the window; being owned by it would not be
// enough. Its context takes in the child widgets, so it answers wherever the focus is inside the
// window. Empty keys give a command without a shortcut.
QAction *CharactersWindow::addCommand(const QString &name, const QString &text,
                                      const QKeySequence &keys)
{
    auto *action = new QAction(text, this);
    action->setObjectName(name);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(action);
    return action;
}

void CharactersWindow::buildControls()
{
    model_ = new CharacterGridModel(this);
    grid_ = new CharacterGrid(model_, this);
    grid_->setObjectName(QStringLiteral("characterGrid"));
    grid_->setAccessibleName(tr("Characters"));
    delegate_ = new CharacterCellDelegate(engine_, grid_);
    grid_->setItemDelegate(delegate_);

    txtSearch_ = new QLineEdit(this);
    txtSearch_->setObjectName(QStringLiteral("characterSearch"));
    txtSearch_->setAccessibleName(tr("Find characters"));
    txtSearch_->setPlaceholderText(tr("Find by name, U+20AC, U+0600..U+06FF or pasted text"));
    // A QLineEdit cuts its text at 32767 characters unless told otherwise, which would drop the
    // rest of a long paste.
    txtSearch_->setMaxLength(kSearchLengthMost);
    txtSearch_->setClearButtonEnabled(true);
    lblFound_ = detailLabel(QStringLiteral("searchResult"), this);
    lblFound_->setAccessibleName(tr("Found"));

    spnCellSize_ = new QSpinBox(this);
    spnCellSize_->setObjectName(QStringLiteral("cellSize"));
    spnCellSize_->setAccessibleName(tr("Cell size"));
    spnCellSize_->setRange(CharacterGrid::kSmallest, CharacterGrid::kLargest);
    spnCellSize_->setSingleStep(8);
    spnCellSize_->setSuffix(tr(" px"));
    spnCellSize_->setValue(grid_->cellSize());
    auto *lblCellSize = new QLabel(tr("Cell &size:"), this);
    lblCellSize->setBuddy(spnCellSize_);

    chkWholeBlocks_ = new QCheckBox(tr("Show &whole blocks"), this);
    chkWholeBlocks_->setObjectName(QStringLiteral("wholeBlocks"));
    chkWholeBlocks_->setAccessibleName(tr("Show whole blocks"));
    chkWholeBlocks_->setToolTip(tr("Show every character of each block, what the font lacks "
                                   "as hollow cells"));

    QAction *copyCharacter =
        addCommand(QStringLiteral("copyCharacter"), tr("Copy &Character"), QKeySequence::Copy);
    QAction *copyCodePoint = addCommand(QStringLiteral("copyCodePoint"), tr("Copy Code &Point"),
                                        QKeySequence(tr("Ctrl+Shift+C")));
    QAction *copyEntity = addCommand(QStringLiteral("copyHtmlEntity"), tr("Copy &HTML Entity"),
                                     QKeySequence(tr("Ctrl+Shift+H")));
    QAction *copyName =
        addCommand(QStringLiteral("copyName"), tr("Copy &Name"), QKeySequence(tr("Ctrl+Shift+N")));
    QAction *append = addCommand(QStringLiteral("appendToSample"), tr("&Append to Sample"), {});
    QAction *showFonts =
        addCommand(QStringLiteral("showFontsWith"), tr("Show &Fonts With This Character"), {});
    // The characters a search asked for, whether this face has them or not.
    QAction *showFontsWithAsked =
        addCommand(QStringLiteral("showFontsWithAsked"), tr("Show Fonts With &All of These"), {});
    showFontsWithAsked->setVisible(false);
    QAction *zoomIn =
        addCommand(QStringLiteral("zoomIn"), tr("&Larger Cells"), QKeySequence::ZoomIn);
    // Replaces the list addCommand() set, so the standard key is named again. Where plus needs
    // Shift, Ctrl+= spares it.
    zoomIn->setShortcuts({QKeySequence::ZoomIn, QKeySequence(tr("Ctrl+="))});
    QAction *zoomOut =
        addCommand(QStringLiteral("zoomOut"), tr("&Smaller Cells"), QKeySequence::ZoomOut);
    // These act on the selected cell, and showDetails() disables them when there is none. The
    // command for the characters asked for stays out, since it works from asked_ and needs no
    // selection.
    cellCommands_ = {copyCharacter, copyCodePoint, copyEntity, copyName, append, showFonts};
    connect(copyCharacter, &QAction::triggered, this, [this] { copy(CopyForm::Character); });
    connect(copyCodePoint, &QAction::triggered, this, [this] { copy(CopyForm::CodePoint); });
    connect(copyEntity, &QAction::triggered, this, [this] { copy(CopyForm::HtmlEntity); });
    connect(copyName, &QAction::triggered, this, [this] { copy(CopyForm::Name); });
    connect(append, &QAction::triggered, this, [this] {
        if (const auto code = currentCharacter())
            emit appendToSample(characterText(*code));
    });
    connect(showFonts, &QAction::triggered, this, [this] {
        if (const auto code = currentCharacter())
            emit showFontsWith(characterText(*code));
    });
    connect(showFontsWithAsked, &QAction::triggered, this, [this] {
        if (!asked_.isEmpty())
            emit showFontsWith(asked_);
    });
    connect(zoomIn, &QAction::triggered, this, [this] { zoom(1); });
    connect(zoomOut, &QAction::triggered, this, [this] { zoom(-1); });

    auto *copyMenu = new QMenu(this);
    copyMenu->addActions({copyCharacter, copyCodePoint, copyEntity, copyName});
    auto *btnCopy = new QToolButton(this);
    btnCopy->setObjectName(QStringLiteral("copy"));
    btnCopy->setText(tr("Copy"));
    btnCopy->setAccessibleName(tr("Copy"));
    btnCopy->setPopupMode(QToolButton::InstantPopup);
    btnCopy->setMenu(copyMenu);
    grid_->setContextMenuPolicy(Qt::ActionsContextMenu);
    grid_->addActions({copyCharacter, copyCodePoint, copyEntity, copyName, append, showFonts,
                       showFontsWithAsked});
    btnShowFontsWithAsked_ = new QToolButton(this);
    btnShowFontsWithAsked_->setObjectName(QStringLiteral("showFontsWithAskedButton"));
    btnShowFontsWithAsked_->setDefaultAction(showFontsWithAsked);
    btnShowFontsWithAsked_->setAccessibleName(tr("Show Fonts With All of These"));
    btnShowFontsWithAsked_->hide();

    preview_ = new CharacterPreview(engine_, this);
    lblFace_ = detailLabel(QStringLiteral("face"), this);
    lblCodePoint_ = detailLabel(QStringLiteral("codePoint"), this);
    lblName_ = detailLabel(QStringLiteral("characterName"), this);
    lblBlock_ = detailLabel(QStringLiteral("block"), this);
    lblScript_ = detailLabel(QStringLiteral("script"), this);
    lblCategory_ = detailLabel(QStringLiteral("category"), this);
    lblGlyph_ = detailLabel(QStringLiteral("glyph"), this);
    lblAdvance_ = detailLabel(QStringLiteral("advance"), this);
    auto *details = new QFormLayout;
    const std::pair<QString, QLabel *> fields[] = {
        {tr("Code point:"), lblCodePoint_}, {tr("Name:"), lblName_},
        {tr("Block:"), lblBlock_},          {tr("Script:"), lblScript_},
        {tr("Category:"), lblCategory_},    {tr("Glyph:"), lblGlyph_},
        {tr("Advance:"), lblAdvance_},
    };
    for (const auto &[caption, label] : fields) {
        label->setAccessibleName(QString(caption).remove(u':').trimmed());
        details->addRow(caption, label);
    }
    auto *side = new QVBoxLayout;
    side->addWidget(preview_);
    side->addLayout(details);
    side->addWidget(lblFace_);
    side->addStretch();
    auto *sideWidget = new QWidget(this);
    sideWidget->setLayout(side);
    sideWidget->setFixedWidth(260);

    auto *bar = new QHBoxLayout;
    bar->addWidget(txtSearch_, 1);
    bar->addWidget(lblCellSize);
    bar->addWidget(spnCellSize_);
    bar->addWidget(chkWholeBlocks_);
    bar->addWidget(btnCopy);
    auto *body = new QHBoxLayout;
    body->addWidget(grid_, 1);
    body->addWidget(sideWidget);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    auto *found = new QHBoxLayout;
    found->addWidget(lblFound_, 1);
    found->addWidget(btnShowFontsWithAsked_);
    layout->addLayout(found);
    layout->addLayout(body, 1);

    searchDelay_ = new QTimer(this);
    searchDelay_->setSingleShot(true);
    searchDelay_->setInterval(kSearchDelayMs);
    connect(searchDelay_, &QTimer::timeout, this, &CharactersWindow::startSearch);
    // start() restarts a running timer, so typing on keeps putting the search off. Enter skips the
    // wait, and startSearch() then stops the timer so that the same text is not searched twice.
    connect(txtSearch_, &QLineEdit::textChanged, searchDelay_, qOverload<>(&QTimer::start));
    connect(txtSearch_, &QLineEdit::returnPressed, this, &CharactersWindow::startSearch);
    connect(spnCellSize_, &QSpinBox::valueChanged, grid_, &CharacterGrid::setCellSize);
    connect(chkWholeBlocks_, &QCheckBox::toggled, this, &CharactersWindow::fill);
    connect(grid_, &CharacterGrid::currentCellChanged, this, &CharactersWindow::showDetails);
    connect(grid_, &CharacterGrid::cellChosen, this, [this](const QModelIndex &index) {
        if (const auto cell = model_->cell(index))
            emit appendToSample(characterText(cell->code));
    });
    setTabOrder(txtSearch_, spnCellSize_);
    setTabOrder(spnCellSize_, chkWholeBlocks_);
    setTabOrder(chkWholeBlocks_, btnCopy);
    setTabOrder(btnCopy, grid_);
}

// The search text outlives the change of face but its result does not: a new search is started,
// and the face's full grid stands until that ends. The old face is closed first, while family_ and
// style_ still name it.
void CharactersWindow::showFamily(const QString &family, typeset::SampleStyle style)
{
    // The face left, drawn at the window's three sizes, is not kept for the
    // rows, but the size the rows draw it at is theirs.
    if (family_ != family)
        engine_.closeFaces(family_, style_, rowsPixelSize ? rowsPixelSize() : -1);
    family_ = family;
    style_ = style;
    faceLost_ = false;
    // A face that cannot be read still gets a map, an empty one, so the grid comes out empty
    // without a test for null. faceLost_ lets showDetails() tell this from a face without
    // characters.
    std::optional<typeset::CharacterMap> map = engine_.characterMap(family, style);
    if (!map)
        faceLost_ = true;
    // A new map takes the old one's place and the old is left unchanged, so a search still running
    // on another thread keeps the map it was given.
    map_ = std::make_shared<const typeset::CharacterMap>(map ? std::move(*map)
                                                             : typeset::CharacterMap());
    // Counted once per face and kept, because a heading quotes the count for the whole block even
    // when a search shows a few of its characters.
    blockCounts_.assign(unicode::blocks().size(), 0);
    noBlockCount_ = 0;
    for (const typeset::MappedCharacter &mapped : map_->characters) {
        const int block = unicode::blockIndex(mapped.code);
        if (block < 0)
            ++noBlockCount_;
        else
            ++blockCounts_[std::size_t(block)];
    }
    delegate_->setFace(family, style);
    setWindowTitle(tr("Characters of %1").arg(engine_.families().shownName(family)));
    search_.reset();
    if (!txtSearch_->text().trimmed().isEmpty())
        startSearch();
    fill();
}

std::optional<char32_t> CharactersWindow::currentCharacter() const
{
    if (const auto cell = grid_->currentCell())
        return cell->code;
    return std::nullopt;
}

void CharacterPreview::setTypeSettings(const typeset::TypeSettings &settings)
{
    settings_ = settings;
    update();
}

void CharactersWindow::setTypeSettings(const typeset::TypeSettings &settings)
{
    settings_ = settings;
    delegate_->setTypeSettings(settings);
    preview_->setTypeSettings(settings);
    refresh();
}

// The cells are painted on the viewport, so the update goes there; an update of the grid itself
// would not redraw them.
void CharactersWindow::refresh()
{
    grid_->viewport()->update();
    showDetails();
}

// An empty query clears the search and refills the grid at once. Any other is handed to another
// thread, and the grid is left as it is until searchFinished().
void CharactersWindow::startSearch()
{
    searchDelay_->stop();
    // Raised for an empty query as well. If the box is cleared while search 3 runs, the count
    // becomes 4 but the watcher stays marked 3, so searchFinished() drops the late result instead
    // of putting it over the full grid.
    const int generation = ++searchGeneration_;
    const CharacterQuery query = parseCharacterQuery(txtSearch_->text());
    // Filled for text and code points alone; other kinds of query leave it empty, which hides the
    // command and its button. Both are set, since a tool button does not follow its action's
    // visibility.
    asked_.clear();
    if (query.kind == CharacterQuery::Kind::Text || query.kind == CharacterQuery::Kind::CodePoints)
        for (const char32_t code : query.codes)
            asked_ += characterText(code);
    btnShowFontsWithAsked_->defaultAction()->setVisible(!asked_.isEmpty());
    btnShowFontsWithAsked_->setVisible(!asked_.isEmpty());
    if (query.kind == CharacterQuery::Kind::Nothing) {
        search_.reset();
        lblFound_->clear();
        fill();
        return;
    }
    lblFound_->setText(tr("Searching…"));
    // A name search reads all of Unicode's names: off the interface thread.
    searching_.setProperty("generation", generation);
    // The query and the shared map are captured by value, so the search reads nothing of the
    // window, which may change its face or close meanwhile.
    searching_.setFuture(
        QtConcurrent::run([query, map = map_] { return searchCharacters(query, *map); }));
}

void CharactersWindow::searchFinished()
{
    // The first test drops a result overtaken by an emptied search box. The second keeps result()
    // from being asked of a cancelled future, which may have none to give.
    if (searching_.property("generation").toInt() != searchGeneration_ ||
        searching_.future().isCanceled())
        return;
    search_ = searching_.result();
    const int found = int(search_->found.size());
    QString said = tr("%Ln characters found", nullptr, found);
    if (search_->missingCount > 0) {
        QString missing;
        for (const char32_t code : search_->missing)
            missing += characterText(code) + u' ';
        missing = missing.trimmed();
        // missingCount can exceed the characters kept in missing: with 20 counted and 8 kept, the
        // list ends in an ellipsis.
        if (search_->missingCount > long(search_->missing.size()))
            missing += u'…';
        said = tr("%Ln characters found; not in this font (%L1): %2", nullptr, found)
                   .arg(search_->missingCount)
                   .arg(missing);
    }
    lblFound_->setText(said);
    fill();
}

// Takes the cells from the search result if there is one, else from whole blocks if the box is
// checked, else from the map as it is. Runs of cells are then grouped under headings, and the
// selection is restored. The whole-block walk needs both the map and the blocks in ascending order
// of code.
void CharactersWindow::fill()
{
    // Read before the model gets its new cells, since the selection belongs to the old ones.
    const std::optional<char32_t> current = currentCharacter();
    const std::vector<UnicodeBlock> &blocks = unicode::blocks();
    std::vector<GridCell> cells;
    if (search_) {
        for (const char32_t code : search_->found)
            cells.push_back({code, true});
    } else if (chkWholeBlocks_->isChecked()) {
        // Each block the face has any of, whole; and what it maps outside them.
        auto mapped = map_->characters.cbegin();
        // One iterator moves through the map alongside the blocks, so each mapped character is
        // placed once. Those lying between two blocks go in ahead of the later one, which keeps
        // the cells sorted.
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            for (; mapped != map_->characters.cend() && mapped->code < blocks[b].first; ++mapped)
                cells.push_back({mapped->code, true});
            if (blockCounts_[b] == 0)
                continue;
            for (char32_t code = blocks[b].first; code <= blocks[b].last; ++code) {
                const bool present = mapped != map_->characters.cend() && mapped->code == code;
                if (present)
                    ++mapped;
                // A mapped character is shown even where Unicode assigns none; a code neither
                // mapped nor assigned gets no cell. If a face maps 65 and 67 but not 66, the cells
                // are present, hollow, present.
                if (present || unicode::isAssigned(code))
                    cells.push_back({code, present});
            }
        }
        for (; mapped != map_->characters.cend(); ++mapped)
            cells.push_back({mapped->code, true});
    } else {
        for (const typeset::MappedCharacter &mapped : map_->characters)
            cells.push_back({mapped.code, true});
    }

    std::vector<QString> headings;
    std::vector<std::size_t> starts;
    // Being outside the blocks is a negative index too, so the start value has to differ from it,
    // or a first cell without a block would get no heading.
    int shownBlock = -2;
    // A heading starts wherever the block differs from that of the cell before, and starts[k] is
    // the first cell under headings[k], so both lists grow together. Cells 65, 66 and 1040 give
    // the starts 0 and 2.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int block = unicode::blockIndex(cells[i].code);
        if (block == shownBlock)
            continue;
        shownBlock = block;
        starts.push_back(i);
        if (block < 0) {
            headings.push_back(tr("No block — %L1").arg(noBlockCount_));
            continue;
        }
        const UnicodeBlock &b = blocks[std::size_t(block)];
        QString missing;
        if (chkWholeBlocks_->isChecked() && !search_) {
            int named = 0;
            // named counts each absent character, but the first eight alone are written out: ten
            // missing give eight and an ellipsis, exactly eight give no ellipsis. The scan stops
            // at the first cell past the block, which relies on sorted cells.
            for (std::size_t j = i; j < cells.size() && cells[j].code <= b.last; ++j)
                if (!cells[j].present && named++ < kMissingNamed)
                    missing += characterText(cells[j].code) + u' ';
            missing = missing.trimmed();
            if (named > kMissingNamed)
                missing += u'…';
        }
        const int has = blockCounts_[std::size_t(block)];
        const QString heading = missing.isEmpty()
                                    ? tr("%1 — %L2 of %L3").arg(b.name).arg(has).arg(b.assigned)
                                    : tr("%1 — %L2 of %L3: missing %4")
                                          .arg(b.name)
                                          .arg(has)
                                          .arg(b.assigned)
                                          .arg(missing);
        headings.push_back(heading);
    }
    model_->setCells(std::move(cells), std::move(headings), std::move(starts));
    // If the old character is not among the new cells, or none was selected, the first cell is
    // taken, in row 1 below the first heading. Without cells nothing is selected, and
    // showDetails() clears the facts.
    if (!current || !grid_->goTo(*current)) {
        if (model_->cellCount() > 0) {
            const QModelIndex first = model_->index(1, 0);
            grid_->setCurrentIndex(first);
            grid_->scrollToTop();
        }
    }
    showDetails();
}

// Runs on each move in the grid and after each refill or change of settings, and reads the glyph
// facts again each time instead of keeping them.
void CharactersWindow::showDetails()
{
    const std::optional<GridCell> cell = grid_->currentCell();
    for (QAction *action : cellCommands_)
        action->setEnabled(cell.has_value());
    preview_->show(family_, style_, cell ? std::optional<char32_t>(cell->code) : std::nullopt);
    // map_ is still null if refresh() comes before the first showFamily(), hence the zeros. The
    // texts go in by a single arg() call, so a percent sign in a family name is not taken for a
    // place to fill.
    if (faceLost_)
        lblFace_->setText(tr("%1 could not be opened.").arg(engine_.families().shownName(family_)));
    else
        lblFace_->setText(
            tr("%1: %2, %3", "a font, how many characters it has, how many glyphs")
                .arg(engine_.families().shownName(family_),
                     tr("%Ln characters", nullptr, map_ ? int(map_->characters.size()) : 0),
                     tr("%Ln glyphs", nullptr, map_ ? int(map_->glyphCount) : 0)));
    if (!cell) {
        for (QLabel *label :
             {lblCodePoint_, lblName_, lblBlock_, lblScript_, lblCategory_, lblGlyph_, lblAdvance_})
            label->clear();
        return;
    }
    const char32_t code = cell->code;
    lblCodePoint_->setText(unicode::codePointText(code));
    lblName_->setText(unicode::name(code));
    const int block = unicode::blockIndex(code);
    lblBlock_->setText(block < 0 ? tr("No block") : unicode::blocks()[std::size_t(block)].name);
    lblScript_->setText(unicode::script(code));
    lblCategory_->setText(unicode::category(code));
    const double dpi = logicalDpiY();
    const qreal pointSize = 12;
    // Asked for present characters alone, so that an empty answer means an unreadable face and not
    // an absent character; the branches below depend on that.
    const std::optional<typeset::GlyphFacts> facts =
        cell->present ? engine_.glyphFacts(family_, style_, pointSize, dpi, code, settings_)
                      : std::nullopt;
    if (!cell->present) {
        lblGlyph_->setText(tr("Not in this font"));
        lblAdvance_->clear();
    } else if (!facts) {
        lblGlyph_->setText(tr("The font's file can no longer be read"));
        lblAdvance_->clear();
    } else {
        lblGlyph_->setText(facts->name.isEmpty()
                               ? tr("%L1").arg(facts->glyph)
                               : tr("%L1, %2").arg(facts->glyph).arg(facts->name));
        lblAdvance_->setText(tr("%L1 px at %2 pt").arg(facts->advance, 0, 'f', 2).arg(pointSize));
    }
}

void CharactersWindow::copy(CopyForm form)
{
    const std::optional<char32_t> code = currentCharacter();
    if (!code)
        return;
    QString text;
    switch (form) {
    case CopyForm::Character:
        text = characterText(*code);
        break;
    case CopyForm::CodePoint:
        text = unicode::codePointText(*code);
        break;
    case CopyForm::HtmlEntity:
        // toUpper() raises the x along with the digits, so it is put back: U+20AC goes from
        // &#x20ac; to &#X20AC; to &#x20AC;. XML accepts the lower-case x alone.
        text = QStringLiteral("&#x%1;")
                   .arg(uint(*code), 0, 16)
                   .toUpper()
                   .replace(QStringLiteral("&#X"), QStringLiteral("&#x"));
        break;
    case CopyForm::Name:
        text = unicode::name(*code);
        break;
    }
    QGuiApplication::clipboard()->setText(text);
}

// Goes through the spin box, which holds the size within its range and passes it to the grid, so
// the number shown and the cells agree. One step is 8 pixels.
void CharactersWindow::zoom(int steps)
{
    spnCellSize_->stepBy(steps);
}

void CharactersWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// An open window is reused with its search and cell size, so the pointer returned may be one the
// caller has had before. It is filled before it is shown, and raised in case it lies behind
// others.
CharactersWindow *showCharacters(QWidget *mainWindow, typeset::SamplePainter &engine,
                                 const QString &family, typeset::SampleStyle style)
{
    auto *window = mainWindow->findChild<CharactersWindow *>(QStringLiteral("characters"),
                                                             Qt::FindDirectChildrenOnly);
    if (!window) {
        window = new CharactersWindow(mainWindow, engine);
        platform::placeAsBefore(window, mainWindow, namesWidth(mainWindow),
                                QStringLiteral("Windows/characters"));
    }
    window->showFamily(family, style);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace windows
