#include "windows/frm_glyphora.h"

#include "model/font_list.h"
#include "model/sample_state.h"
#include "platform/check_box.h"
#include "platform/color_dialog.h"
#include "platform/command_button.h"
#include "platform/list_box.h"
#include "platform/picture_box.h"
#include "platform/screen.h"
#include "platform/text_box.h"
#include "platform/v_scroll_bar.h"
#include "platform/window_placement.h"
#include "rows/current_row.h"
#include "rows/font_rows.h"
#include "rows/row_actions.h"
#include "rows/row_commands.h"
#include "rows/row_finder.h"
#include "rows/scroller.h"
#include "samples/sample_controls.h"
#include "samples/type_panel.h"
#include "typeset/sample_painter.h"
#include "windows/application_identity.h"
#include "windows/characters_window.h"
#include "windows/font_details_window.h"
#include "windows/font_files.h"
#include "windows/font_installer.h"
#include "windows/frm_glyphora_description.h"
#include "windows/frm_glyphora_splash.h"
#include "windows/installed_fonts.h"
#include "windows/note_strip.h"
#include "windows/single_instance.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWheelEvent>
#include <cstdlib>

namespace windows {

using namespace platform;

FrmGlyphora::FrmGlyphora(typeset::SamplePainter *samplePainter)
    : samplePainter_(samplePainter ? *samplePainter : installedFonts())
{
    setObjectName(QStringLiteral("frmGlyphora"));
    setWindowTitle(QStringLiteral("Zarnitz Glyphora"));
    setWindowIcon(programIcon());
    setClientSizeTwips(kFrmGlyphoraClientWidth, kFrmGlyphoraClientHeight);
    controls_.build(*this, kFrmGlyphoraControls);

    cmdBackround = controls_.widget<CommandButton>(QStringLiteral("cmdBackround"));
    cDialog = &controls_.colorDialog(QStringLiteral("cDialog"));
    cmdFontColor = controls_.widget<CommandButton>(QStringLiteral("cmdFontColor"));
    lstFonts = controls_.widget<ListBox>(QStringLiteral("lstFonts"));
    chkUnderline = controls_.widget<CheckBox>(QStringLiteral("chkUnderline"));
    chkItalic = controls_.widget<CheckBox>(QStringLiteral("chkItalic"));
    chkBold = controls_.widget<CheckBox>(QStringLiteral("chkBold"));
    txtPreviewtext = controls_.widget<TextBox>(QStringLiteral("txtPreviewtext"));
    picMainHolder = controls_.widget<PictureBox>(QStringLiteral("picMainHolder"));
    VScroll = controls_.widget<VScrollBar>(QStringLiteral("VScroll"));
    picHolder = controls_.widget<PictureBox>(QStringLiteral("picHolder"));
    lblFontItem = &controls_.labelArray(QStringLiteral("lblFontItem"));
    lblFontLabel = &controls_.labelArray(QStringLiteral("lblFontLabel"));
    lblSTD = &controls_.label(QStringLiteral("lblSTD"));
    // A screen reader names the text box by the label in front of it; the bar has no caption.
    txtPreviewtext->setAccessibleName(lblSTD->caption());
    // The box shows what was typed, in whichever installed font draws it, whatever
    // the desktop's font asks; it holds what a row shapes, so Qt's line edit
    // never looks through the fonts for thousands of characters that draw nothing.
    QFont merged;
    merged.setStyleStrategy(QFont::PreferDefault);
    txtPreviewtext->setFont(merged);
    txtPreviewtext->setMostCharacters(int(typeset::SamplePainter::mostShaped));
    VScroll->setAccessibleName(tr("Rows"));
    sample_ = new model::SampleState(this);
    fontList_ = new model::FontList(this);
    // The sample starts as the window describes it.
    sample_->setText(txtPreviewtext->text());
    sample_->setBold(chkBold->value() != 0);
    sample_->setItalic(chkItalic->value() != 0);
    sample_->setUnderline(chkUnderline->value() != 0);
    sample_->setForeColour((*lblFontItem)[0].foreColor());
    sample_->setBackColour(picHolder->backColor());
    rows_ = std::make_unique<rows::FontRows>(rows::RowControls{lstFonts, txtPreviewtext,
                                                               picMainHolder, picHolder, VScroll,
                                                               lblFontItem, lblFontLabel},
                                             *fontList_, *sample_, samplePainter_, this);
    samples_ = std::make_unique<samples::SampleHandlers>(
        samples::SampleControls{cmdBackround, cDialog, cmdFontColor, chkUnderline, chkItalic,
                                chkBold, txtPreviewtext, picHolder, lblFontItem},
        *sample_, this);
    notes_ = new NoteStrip(this);
    installer_ = new FontInstaller(*samplePainter_.sharedFamilies(), this);
    makeCommands();
    wireSampleControls();

    // Rows added are rows opened from files: the first of them comes into view.
    connect(fontList_, &model::FontList::added, this, [this](const QList<int> &places) {
        rows_->addRows(places);
        if (!places.isEmpty())
            rows_->current().goTo(fontList_->at(places.first()).id);
    });
    connect(VScroll, &VScrollBar::changed, this, &FrmGlyphora::vScrollChange);
    connect(VScroll, &VScrollBar::scrolled, this, &FrmGlyphora::vScrollChange);
    VScroll->takeWheelFrom(picHolder);
    VScroll->takeWheelFrom(picMainHolder);

    notes_->installEventFilter(this);
    setAcceptDrops(true);

    // The caret stays in the text box, and a single line has no use for these keys.
    txtPreviewtext->installEventFilter(this);
    // A click on a row makes it current and gives the list the focus, which the
    // keyboard reaches with Alt+Up and Alt+Down; Tab passes it by, as before.
    picHolder->setFocusPolicy(Qt::ClickFocus);
    picHolder->installEventFilter(this);
    // Before the bar takes the wheel: with Ctrl held it sizes the samples.
    picMainHolder->installEventFilter(this);
}

// The controls write the sample's state, and each change of it is shown on the
// samples and chooses the rows again where it matters.
void FrmGlyphora::wireSampleControls()
{
    using samples::SampleHandlers;
    // The lambdas keep this plain pointer. The constructor sets samples_ once; giving it a new
    // object later would leave them calling a deleted one.
    SampleHandlers *handlers = samples_.get();
    connect(chkBold, &QCheckBox::stateChanged, this, [handlers] { handlers->chkBoldClick(); });
    connect(chkItalic, &QCheckBox::stateChanged, this, [handlers] { handlers->chkItalicClick(); });
    connect(chkUnderline, &QCheckBox::stateChanged, this,
            [handlers] { handlers->chkUnderlineClick(); });
    connect(txtPreviewtext, &QLineEdit::textChanged, this,
            [handlers] { handlers->txtPreviewtextChange(); });
    connect(cmdBackround, &QPushButton::clicked, this,
            [handlers] { handlers->cmdBackroundClick(); });
    connect(cmdFontColor, &QPushButton::clicked, this,
            [handlers] { handlers->cmdFontColorClick(); });

    using model::SampleState;
    // Bold and italic also tell the rows, since a change of style can alter which rows are chosen.
    connect(sample_, &SampleState::boldChanged, this, [this] {
        samples_->showBold();
        rows_->styleChanged();
    });
    connect(sample_, &SampleState::italicChanged, this, [this] {
        samples_->showItalic();
        rows_->styleChanged();
    });
    // Underline, like the two colours below, only redraws the samples; the rows are not told.
    connect(sample_, &SampleState::underlineChanged, this, [this] { samples_->showUnderline(); });
    connect(sample_, &SampleState::textChanged, this, [this] {
        samples_->showText();
        rows_->sampleChanged();
    });
    connect(sample_, &SampleState::foreColourChanged, this, [this] { samples_->showForeColour(); });
    connect(sample_, &SampleState::backColourChanged, this, [this] { samples_->showBackColour(); });
    // The rows take the new size first, then showSize() reports it and brings the type panel into
    // line.
    connect(sample_, &SampleState::sizeChanged, this, [this] {
        rows_->sizeChanged();
        showSize();
    });
    // The Characters window is looked up at each change rather than remembered, so there is no
    // pointer to go stale when it is not there.
    connect(sample_, &SampleState::typeSettingsChanged, this, [this] {
        rows_->typeSettingsChanged();
        if (auto *characters = findChild<CharactersWindow *>(QStringLiteral("characters"),
                                                             Qt::FindDirectChildrenOnly))
            characters->setTypeSettings(sample_->settingsToDraw());
    });
}

// Makes an action owned by the window, with its name as the object name. An empty key list gives a
// command without a shortcut.
QAction *FrmGlyphora::command(const QString &name, const QString &text, QList<QKeySequence> keys)
{
    auto *action = new QAction(text, this);
    action->setObjectName(name);
    action->setShortcuts(keys);
    // A shortcut works only once its action belongs to a widget; adding it to the window makes the
    // keys work without any menu open.
    addAction(action);
    return action;
}

void FrmGlyphora::makeCommands()
{
    commands_ = std::make_unique<rows::RowCommands>();
    rows::RowCommands &row = *commands_;
    const auto on = [this](QAction *action, auto &&act) {
        connect(action, &QAction::triggered, this, act);
    };
    on(command(QStringLiteral("findCommand"), tr("&Find…"), {QKeySequence(Qt::CTRL | Qt::Key_F)}),
       [this] { rows_->finder().show(); });
    on(command(QStringLiteral("findNextCommand"), tr("Find &Next"), {QKeySequence(Qt::Key_F3)}),
       [this] { rows_->finder().findAgain(1); });
    on(command(QStringLiteral("findPreviousCommand"), tr("Find &Previous"),
               {QKeySequence(Qt::SHIFT | Qt::Key_F3)}),
       [this] { rows_->finder().findAgain(-1); });
    row.showOnly = command(QStringLiteral("showOnlyCommand"), tr("Show &Only…"),
                           {QKeySequence(Qt::CTRL | Qt::Key_L)});
    on(row.showOnly, [this] { rows_->showOnly(); });
    on(command(QStringLiteral("largerCommand"), tr("&Larger"),
               {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)}),
       [this] { stepSampleSize(1); });
    on(command(QStringLiteral("smallerCommand"), tr("&Smaller"), {QKeySequence::ZoomOut}),
       [this] { stepSampleSize(-1); });
    on(command(QStringLiteral("startupSizeCommand"), tr("&Start-up Size"),
               {QKeySequence(Qt::CTRL | Qt::Key_0)}),
       [this] { stepSampleSize(0); });
    row.typeSettings = command(QStringLiteral("typeSettingsCommand"), tr("&Type Settings…"),
                               {QKeySequence(Qt::CTRL | Qt::Key_T)});
    on(row.typeSettings, [this] { showTypePanel(); });
    // The current row moves from anywhere, and the list takes the focus.
    on(command(QStringLiteral("previousRowCommand"), tr("Previous Row"),
               {QKeySequence(Qt::ALT | Qt::Key_Up)}),
       [this] { rows_->current().move(-1); });
    on(command(QStringLiteral("nextRowCommand"), tr("Next Row"),
               {QKeySequence(Qt::ALT | Qt::Key_Down)}),
       [this] { rows_->current().move(1); });

    row.copyName = command(QStringLiteral("copyNameCommand"), tr("&Copy Font Name"), {});
    on(row.copyName, [this] {
        if (const QString row = rows_->current().font(); !row.isEmpty())
            QGuiApplication::clipboard()->setText(samplePainter_.families().familyName(row));
    });
    const auto copyAs = [this](QAction *action, rows::RowActions::CopyForm form) {
        connect(action, &QAction::triggered, this, [this, form] {
            if (const QString family = rows_->current().font(); !family.isEmpty())
                QGuiApplication::clipboard()->setText(rows_->actions().copyText(family, form));
        });
        return action;
    };
    row.copyCss = copyAs(command(QStringLiteral("copyCssCommand"), tr("&CSS"), {}),
                         rows::RowActions::CopyForm::Css);
    row.copyPattern =
        copyAs(command(QStringLiteral("copyPatternCommand"), tr("&fontconfig Pattern"), {}),
               rows::RowActions::CopyForm::FontconfigPattern);
    row.copyPath = copyAs(command(QStringLiteral("copyPathCommand"), tr("File &Path"), {}),
                          rows::RowActions::CopyForm::FilePath);
    row.details = command(QStringLiteral("detailsCommand"), tr("Font &Details…"),
                          {QKeySequence(Qt::CTRL | Qt::Key_I)});
    on(row.details, [this] {
        if (const QString family = rows_->current().font(); !family.isEmpty()) {
            FontDetailsWindow *details =
                showFontDetails(this, samplePainter_, family, sample_->text());
            if (rows_->familyView())
                details->listStyles();
            connect(details, &FontDetailsWindow::charactersAsked, this,
                    &FrmGlyphora::showCharacters);
            connect(details, &FontDetailsWindow::installRequested, this,
                    [this, details](const QString &row) {
                        const QString family = samplePainter_.families().familyName(row);
                        details->close();
                        installRows({row});
                        // The details of what is installed now, in its place.
                        if (samplePainter_.families().fileOf(family).isEmpty() &&
                            samplePainter_.families().contains(family))
                            connect(showFontDetails(this, samplePainter_, family, sample_->text()),
                                    &FontDetailsWindow::charactersAsked, this,
                                    &FrmGlyphora::showCharacters);
                    });
        }
    });
    row.characters = command(QStringLiteral("charactersCommand"), tr("C&haracters…"),
                             {QKeySequence(Qt::CTRL | Qt::Key_G)});
    on(row.characters, [this] {
        if (const QString family = rows_->current().font(); !family.isEmpty())
            showCharacters(family);
    });
    row.shortlist = command(QStringLiteral("shortlistCommand"), tr("Add to &Shortlist"),
                            {QKeySequence(Qt::CTRL | Qt::Key_D)});
    on(row.shortlist, [this] {
        if (const QString family = rows_->current().font(); !family.isEmpty())
            rows_->setShortlisted(family, !rows_->isShortlisted(family));
    });
    // The row menu shows the keys of the commands it names a row for.
    for (QAction *action :
         {row.copyName, row.copyCss, row.copyPattern, row.copyPath, row.showOnly, row.typeSettings})
        action->setShortcutVisibleInContextMenu(false);
    row.install = command(QStringLiteral("installCommand"), tr("&Install"),
                          {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I)});
    on(row.install, [this] {
        if (const QString family = rows_->current().font(); !family.isEmpty())
            installRows({family});
    });
    row.installAll = command(QStringLiteral("installAllCommand"), tr("Install &All Opened"), {});
    on(row.installAll, [this] { installRows(installer_->notInstalled()); });
    row.remove = command(QStringLiteral("removeCommand"), tr("&Remove…"), {});
    on(row.remove, [this] {
        if (const QString family = rows_->current().font(); !family.isEmpty())
            removeRow(family);
    });
    // The menu offers Install for a row read from files and Remove for the
    // user's own fonts; a greyed one says why.
    row.prepare = [this, &row](const QString &family) {
        const FontInstaller::Offer install = installer_->installOffer(family);
        row.install->setEnabled(install.enabled);
        row.install->setToolTip(install.why);
        row.installAll->setVisible(installer_->notInstalled().size() > 1);
        const FontInstaller::Offer remove = installer_->removeOffer(family);
        row.remove->setEnabled(remove.enabled);
        row.remove->setToolTip(remove.why);
    };
    row.install->setShortcutVisibleInContextMenu(true);
    row.details->setShortcutVisibleInContextMenu(true);
    row.characters->setShortcutVisibleInContextMenu(true);
    row.shortlist->setShortcutVisibleInContextMenu(true);
    rows_->actions().setCommands(row);
    on(command(QStringLiteral("closeCommand"), tr("&Close"),
               {QKeySequence(Qt::CTRL | Qt::Key_Q), QKeySequence(Qt::CTRL | Qt::Key_W)}),
       [this] { close(); });
}

// Defined here because the header only forward-declares the types its unique_ptr members hold, and
// deleting them needs the full types.
FrmGlyphora::~FrmGlyphora() = default;

// One Characters window, which keeps its font until it is asked for another.
void FrmGlyphora::showCharacters(const QString &family)
{
    const bool open = findChild<CharactersWindow *>(QStringLiteral("characters"),
                                                    Qt::FindDirectChildrenOnly) != nullptr;
    CharactersWindow *window = windows::showCharacters(this, samplePainter_, family,
                                                       {sample_->bold(), sample_->italic(), false});
    window->setTypeSettings(sample_->settingsToDraw());
    if (open)
        return;
    // As the rows' painter works it out on the panel they are drawn on.
    window->rowsPixelSize = [this] {
        return sample_->size() * picHolder->logicalDpiY() / 72.0 * picHolder->devicePixelRatioF();
    };
    connect(window, &CharactersWindow::appendToSample, this,
            [this](const QString &text) { txtPreviewtext->insert(text); });
    connect(window, &CharactersWindow::showFontsWith, this,
            [this](const QString &characters) { rows_->showFontsWith(characters); });
}

void FrmGlyphora::formLoad()
{
    if (!splash_)
        splash_ = std::make_unique<FrmGlyphoraSplash>();
    splash_->showForm();
    Screen::instance().doEvents();
    rows_->listFonts();
    rowsListed_ = true;
    rows_->followDirection();
    rows_->scroller().fitScrollPage();
    splash_->hideForm();
    centreOnScreen();
    showForm();
    // Files named on the command line are what the user came to see.
    for (int place = 0; place < fontList_->count(); ++place) {
        if (!samplePainter_.families().fileOf(fontList_->at(place).name).isEmpty()) {
            rows_->current().goTo(fontList_->at(place).id);
            break;
        }
    }
    txtPreviewtext->setFocusToBox();
    // After the first letter, not before it, and 65535 is clamped to the rest:
    // typing replaces all but the "t", on purpose.
    txtPreviewtext->setSelStart(1);
    txtPreviewtext->setSelLength(65535);
}

// Read on a thread of their own: 10,000 dropped files held the window for 12 s.
void FrmGlyphora::openFontFiles(const QStringList &paths)
{
    // There is one reader for each window, made on first use and found again as a direct child.
    // Later calls reuse it, so its signals stay connected once.
    auto *reader = findChild<FontFileReader *>(QString(), Qt::FindDirectChildrenOnly);
    if (!reader) {
        // The reader shares ownership of the painter's families, so the list stays alive while its
        // thread is adding to it.
        reader = new FontFileReader(samplePainter_.sharedFamilies(), this);
        connect(reader, &FontFileReader::progressed, this, [this](const QString &line) {
            notes_->setProgress(line);
            layOutNotes();
        });
        // The families are in the painter's list by the time this runs, so fileOf() can be asked
        // for each one's file.
        connect(reader, &FontFileReader::opened, this, [this](const OpenedFiles &opened) {
            QList<model::FontList::Family> families;
            for (const QString &family : opened.families)
                families.push_back({-1, family, samplePainter_.families().fileOf(family)});
            // The list's added signal, connected in the constructor, passes the new places to
            // rows_->addRows().
            fontList_->add(families);
            showNotes(opened.problems);
        });
    }
    reader->open(paths);
}

void FrmGlyphora::installRows(const QStringList &rows)
{
    // The reader's thread uses fontconfig's configuration, which installing changes.
    if (const auto *reader = findChild<FontFileReader *>(QString(), Qt::FindDirectChildrenOnly);
        reader && reader->reading()) {
        showNotes({tr("Files are still being read; install once they are.")});
        return;
    }
    // A file's row that joins its installed family, sorted just before it,
    // hands that row the current row.
    const FontInstaller::Change change = installer_->install(rows);
    rows_->familiesChanged(change.changed, change.gone);
    showNotes(change.faults);
}

void FrmGlyphora::removeRow(const QString &row)
{
    const FontInstaller::Change change = installer_->remove(row);
    rows_->familiesChanged(change.changed, change.gone);
    showNotes(change.faults);
}

void FrmGlyphora::openForwardedFiles(const QStringList &paths, const QByteArray &startupId)
{
    openFontFiles(paths);
    bringToFront(this, startupId);
}

void FrmGlyphora::showNotes(const QStringList &notes)
{
    notes_->addNotes(notes);
    layOutNotes();
}

// Along the bottom of the rows, inside the panel's border and left of the bar.
// The rows end above it, so the last of them can still be scrolled into view.
void FrmGlyphora::layOutNotes()
{
    const QRect viewport = rows_->scroller().viewportRect();
    // isHidden() is true only for a strip hidden itself, whereas isVisible() would also be false
    // while the window is not yet shown. The height is capped so that a long list of notes cannot
    // grow past the viewport.
    const int height = notes_->isHidden()
                           ? 0
                           : std::min(notes_->heightForWidth(viewport.width()), viewport.height());
    if (height > 0) {
        // QRect::bottom() is the last row inside, hence the 1. With a viewport from 0 and 300
        // high, bottom() is 299, so a strip 40 high starts at 260 and ends at 299.
        notes_->setGeometry(viewport.left(), viewport.bottom() + 1 - height, viewport.width(),
                            height);
        notes_->raise();
    }
    // Set even when the height is 0, which returns the room of a hidden strip. The page is fitted
    // after this, and the scroll position after the page, since each follows from the one before.
    picMainHolder->setBottomInset(height);
    rows_->scroller().fitScrollPage();
    rows_->scroller().adjustScrolls();
}

// Only files on this machine: fontconfig reads a path, not a stream.
void FrmGlyphora::dragEnterEvent(QDragEnterEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    // One usable file is enough to accept the drag; dropEvent() leaves the others out. The
    // optional itself is the test, true when it holds a path.
    if (std::any_of(urls.cbegin(), urls.cend(), [](const QUrl &url) { return localPath(url); }))
        event->acceptProposedAction();
}

void FrmGlyphora::dropEvent(QDropEvent *event)
{
    QStringList paths;
    for (const QUrl &url : event->mimeData()->urls()) {
        if (const std::optional<QString> path = localPath(url))
            paths << *path;
    }
    // With no local path the drop is left unaccepted and no reader is started.
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    openFontFiles(paths);
}

// Returning true ends the event here; false lets the watched widget handle it. The checks are made
// in order, and those that only take note of an event let it carry on.
bool FrmGlyphora::eventFilter(QObject *watched, QEvent *event)
{
    // No return here: the resize or hide still has to take its normal course.
    if ((watched == picMainHolder && event->type() == QEvent::Resize) ||
        (watched == notes_ && event->type() == QEvent::Hide))
        layOutNotes();
    if ((watched == picHolder || watched == picMainHolder) && event->type() == QEvent::Wheel) {
        const auto *wheel = static_cast<QWheelEvent *>(event);
        // A plain wheel turn is passed on, so it still scrolls the rows.
        if (!(wheel->modifiers() & Qt::ControlModifier))
            return Form::eventFilter(watched, event);
        // A notch is 120; a touchpad sends less at a time, and steps once it adds up.
        wheelSizing_ += wheel->angleDelta().y();
        // What is left over waits for the next event: 300 gives two steps up and keeps 60, and
        // -150 gives one step down and keeps -30. Turning back first uses up the remainder.
        while (std::abs(wheelSizing_) >= 120) {
            stepSampleSize(wheelSizing_ > 0 ? 1 : -1);
            wheelSizing_ -= wheelSizing_ > 0 ? 120 : -120;
        }
        // Taken even when no step was reached, or a slow Ctrl turn would scroll as well.
        return true;
    }
    // The scroller's answer decides: true keeps the key from the text box, false lets it be typed.
    if (watched == txtPreviewtext && event->type() == QEvent::KeyPress)
        return rows_->scroller().scrollByKey(*static_cast<QKeyEvent *>(event));
    if (watched == picHolder && event->type() == QEvent::ToolTip) {
        rows_->actions().showRowToolTip(*static_cast<QHelpEvent *>(event));
        return true;
    }
    if (watched == picHolder && event->type() == QEvent::MouseButtonPress) {
        // The row becomes current first, and the press then goes on to the picture box.
        rows_->current().click(static_cast<QMouseEvent *>(event)->position().toPoint());
        return Form::eventFilter(watched, event);
    }
    if (watched == picHolder && event->type() == QEvent::KeyPress)
        return rows_->listKey(*static_cast<QKeyEvent *>(event));
    // A click makes its own row current.
    if (watched == picHolder && event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent *>(event)->reason() != Qt::MouseFocusReason)
        rows_->current().listFocused();
    if (watched == picHolder && event->type() == QEvent::ContextMenu) {
        rows_->actions().showRowMenu(*static_cast<QContextMenuEvent *>(event));
        return true;
    }
    return Form::eventFilter(watched, event);
}

// Once the controls are placed the other way round, the rows, the strips and
// the notes follow them.
void FrmGlyphora::changeEvent(QEvent *event)
{
    Form::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange && rowsListed_) {
        rows_->followDirection();
        rows_->scroller().layOutStrips();
        layOutNotes();
    }
}

// A step past either end changes nothing, and still says the size.
void FrmGlyphora::stepSampleSize(int direction)
{
    // A real change reaches showSize() through the sizeChanged connection, so calling it here too
    // would repeat it.
    if (!sample_->stepSize(direction))
        showSize();
}

// Reports the size held by the sample state, so the panel shows what is in use even after a
// request that changed nothing. Before the panel is first opened only the rows are told.
void FrmGlyphora::showSize()
{
    rows_->showSize();
    if (typePanel_)
        typePanel_->setSize(sample_->size());
}

void FrmGlyphora::showTypePanel()
{
    if (!typePanel_) {
        typePanel_ = new samples::TypePanel(this);
        typePanel_->setSize(sample_->size());
        connect(typePanel_, &samples::TypePanel::sizeChanged, this, [this](double points) {
            if (!sample_->setSize(points))
                showSize();
        });
        connect(typePanel_, &samples::TypePanel::settingsChanged, this,
                [this] { sample_->setTypeSettings(typePanel_->settings()); });
        // Once the settings or the rows in view settle, the panel learns how far
        // the faces in view reach.
        facesInViewTimer_ = new QTimer(this);
        facesInViewTimer_->setSingleShot(true);
        facesInViewTimer_->setInterval(50);
        connect(facesInViewTimer_, &QTimer::timeout, this, &FrmGlyphora::showFacesInView);
        connect(typePanel_, &samples::TypePanel::settingsChanged, facesInViewTimer_,
                qOverload<>(&QTimer::start));
        connect(VScroll, &VScrollBar::changed, facesInViewTimer_, qOverload<>(&QTimer::start));
        connect(VScroll, &VScrollBar::scrolled, facesInViewTimer_, qOverload<>(&QTimer::start));
        // Where it was last time, or else beside the list, where it hides no row.
        platform::placeAsBefore(typePanel_, this, namesWidth(this),
                                QStringLiteral("Windows/typeSettings"));
    }
    typePanel_->show();
    typePanel_->raise();
    typePanel_->activateWindow();
}

void FrmGlyphora::showFacesInView()
{
    if (!typePanel_ || !typePanel_->isVisible())
        return;
    std::vector<samples::TypePanel::AxisReach> reaches;
    const typeset::SampleStyle style{sample_->bold(), sample_->italic(), false};
    for (const Label *label : picHolder->labelsIn(picHolder->exposedContent())) {
        // The faces in view are drawn, or about to be: reading one costs nothing more.
        if (!label->hasOwnFont() || !samplePainter_.readAbilities(label->fontName(), style))
            continue;
        for (const auto &axis : samplePainter_.axisRanges(label->fontName(), style))
            reaches.push_back({axis.tag, axis.minimum, axis.maximum});
    }
    typePanel_->setFacesInView(std::move(reaches));
}

// Serves both of the bar's signals and takes no position from them; the scroller was given the bar
// through the row controls.
void FrmGlyphora::vScrollChange()
{
    rows_->scroller().adjustScrolls();
}

int namesWidth(const QWidget *mainWindow)
{
    const auto *main = dynamic_cast<const FrmGlyphora *>(mainWindow);
    if (!main)
        return 0;
    // A row is where it shows, mirrored right to left, and measured from the
    // right edge then; the template keeps the place it was designed at.
    const Label *row = main->lblFontLabel->firstRow();
    const QRect tag = row ? row->pixelRect()
                          : QStyle::visualRect(main->layoutDirection(), main->picHolder->rect(),
                                               (*main->lblFontLabel)[0].pixelRect());
    const int left = main->picHolder->mapTo(main, tag.topLeft()).x();
    return main->isRightToLeft() ? main->width() - left : left + tag.width();
}

} // namespace windows
