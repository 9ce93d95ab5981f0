#include "windows/frm_glyphora.h"

#include "platform/check_box.h"
#include "platform/color_dialog.h"
#include "platform/command_button.h"
#include "platform/list_box.h"
#include "platform/picture_box.h"
#include "platform/screen.h"
#include "platform/text_box.h"
#include "platform/v_scroll_bar.h"
#include "rows/font_rows.h"
#include "samples/sample_controls.h"
#include "samples/type_panel.h"
#include "typeset/sample_painter.h"
#include "windows/application_identity.h"
#include "windows/font_details_window.h"
#include "windows/font_files.h"
#include "windows/frm_glyphora_description.h"
#include "windows/frm_glyphora_splash.h"
#include "windows/installed_fonts.h"
#include "windows/note_strip.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScreen>
#include <QShortcut>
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
    VScroll->setAccessibleName(QStringLiteral("Rows"));
    rows_ = std::make_unique<rows::FontRows>(rows::RowControls{lstFonts, txtPreviewtext,
                                                               picMainHolder, picHolder, VScroll,
                                                               lblFontItem, lblFontLabel},
                                             samplePainter_, this);
    samples_ = std::make_unique<samples::SampleHandlers>(
        samples::SampleControls{cmdBackround, cDialog, cmdFontColor, chkUnderline, chkItalic,
                                chkBold, txtPreviewtext, picHolder, lblFontItem},
        this);

    connect(chkBold, &QCheckBox::stateChanged, this, &FrmGlyphora::chkBoldClick);
    connect(chkItalic, &QCheckBox::stateChanged, this, &FrmGlyphora::chkItalicClick);
    connect(chkUnderline, &QCheckBox::stateChanged, this, &FrmGlyphora::chkUnderlineClick);
    connect(txtPreviewtext, &QLineEdit::textChanged, this, &FrmGlyphora::txtPreviewtextChange);
    connect(cmdBackround, &QPushButton::clicked, this, &FrmGlyphora::cmdBackroundClick);
    connect(cmdFontColor, &QPushButton::clicked, this, &FrmGlyphora::cmdFontColorClick);
    connect(VScroll, &VScrollBar::changed, this, &FrmGlyphora::vScrollChange);
    connect(VScroll, &VScrollBar::scrolled, this, &FrmGlyphora::vScrollScroll);
    VScroll->takeWheelFrom(picHolder);
    VScroll->takeWheelFrom(picMainHolder);

    notes_ = new NoteStrip(this);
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

    const auto onKey = [this](const QKeySequence &keys, auto &&act) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, act);
    };
    onKey(QKeySequence(Qt::CTRL | Qt::Key_F), [this] { rows_->showFind(); });
    onKey(QKeySequence(Qt::CTRL | Qt::Key_L), [this] { rows_->showOnly(); });
    onKey(QKeySequence(Qt::Key_F3), [this] { rows_->findAgain(1); });
    onKey(QKeySequence(Qt::SHIFT | Qt::Key_F3), [this] { rows_->findAgain(-1); });
    onKey(QKeySequence::ZoomIn, [this] { stepSampleSize(1); });
    onKey(QKeySequence(Qt::CTRL | Qt::Key_Equal), [this] { stepSampleSize(1); });
    onKey(QKeySequence::ZoomOut, [this] { stepSampleSize(-1); });
    onKey(QKeySequence(Qt::CTRL | Qt::Key_0), [this] { stepSampleSize(0); });
    onKey(QKeySequence(Qt::CTRL | Qt::Key_T), [this] { showTypePanel(); });
    // The current row moves from anywhere, and the list takes the focus.
    onKey(QKeySequence(Qt::ALT | Qt::Key_Up), [this] { rows_->moveCurrentRow(-1); });
    onKey(QKeySequence(Qt::ALT | Qt::Key_Down), [this] { rows_->moveCurrentRow(1); });
    onKey(QKeySequence(Qt::CTRL | Qt::Key_D), [this] {
        const QString family = rows_->currentFont();
        if (!family.isEmpty())
            rows_->setShortlisted(family, !rows_->isShortlisted(family));
    });
    rows_->openTypeSettings = [this] { showTypePanel(); };
    rows_->openDetails = [this](const QString &family) {
        showFontDetails(this, samplePainter_, family, txtPreviewtext->text());
    };
    onKey(QKeySequence(Qt::CTRL | Qt::Key_I), [this] {
        if (const QString family = rows_->currentFont(); !family.isEmpty())
            rows_->openDetails(family);
    });
    onKey(QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { close(); });
    onKey(QKeySequence(Qt::CTRL | Qt::Key_W), [this] { close(); });
}

FrmGlyphora::~FrmGlyphora() = default;

void FrmGlyphora::formLoad()
{
    if (!splash_)
        splash_ = std::make_unique<FrmGlyphoraSplash>();
    splash_->showForm();
    Screen::instance().doEvents();
    rows_->listFonts();
    rows_->fitScrollPage();
    splash_->hideForm();
    centreOnScreen();
    showForm();
    txtPreviewtext->setFocusToBox();
    // After the first letter, not before it, and 65535 is clamped to the rest:
    // typing replaces all but the "t", on purpose.
    txtPreviewtext->setSelStart(1);
    txtPreviewtext->setSelLength(65535);
}

// Read on a thread of their own: 10,000 dropped files held the window for 12 s.
void FrmGlyphora::openFontFiles(const QStringList &paths)
{
    auto *reader = findChild<FontFileReader *>(QString(), Qt::FindDirectChildrenOnly);
    if (!reader) {
        reader = new FontFileReader(samplePainter_.sharedFamilies(), this);
        connect(reader, &FontFileReader::progressed, this, [this](const QString &line) {
            notes_->setProgress(line);
            layOutNotes();
        });
        connect(reader, &FontFileReader::opened, this, [this](const OpenedFiles &opened) {
            rows_->addFamilies(opened.families);
            showNotes(opened.problems);
        });
    }
    reader->open(paths);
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
    const QRect viewport = picMainHolder->geometry().adjusted(1, 1, -1 - VScroll->width(), -1);
    const int height = notes_->isHidden()
                           ? 0
                           : std::min(notes_->heightForWidth(viewport.width()), viewport.height());
    if (height > 0) {
        notes_->setGeometry(viewport.left(), viewport.bottom() + 1 - height, viewport.width(),
                            height);
        notes_->raise();
    }
    picMainHolder->setBottomInset(height);
    rows_->fitScrollPage();
    rows_->adjustScrolls();
}

// Only files on this machine: fontconfig reads a path, not a stream.
void FrmGlyphora::dragEnterEvent(QDragEnterEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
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
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    openFontFiles(paths);
}

bool FrmGlyphora::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == picMainHolder && event->type() == QEvent::Resize) ||
        (watched == notes_ && event->type() == QEvent::Hide))
        layOutNotes();
    if ((watched == picHolder || watched == picMainHolder) && event->type() == QEvent::Wheel) {
        const auto *wheel = static_cast<QWheelEvent *>(event);
        if (!(wheel->modifiers() & Qt::ControlModifier))
            return Form::eventFilter(watched, event);
        // A notch is 120; a touchpad sends less at a time, and steps once it adds up.
        wheelSizing_ += wheel->angleDelta().y();
        while (std::abs(wheelSizing_) >= 120) {
            stepSampleSize(wheelSizing_ > 0 ? 1 : -1);
            wheelSizing_ -= wheelSizing_ > 0 ? 120 : -120;
        }
        return true;
    }
    if (watched == txtPreviewtext && event->type() == QEvent::KeyPress)
        return rows_->scrollByKey(*static_cast<QKeyEvent *>(event));
    if (watched == picHolder && event->type() == QEvent::ToolTip) {
        rows_->showRowToolTip(*static_cast<QHelpEvent *>(event));
        return true;
    }
    if (watched == picHolder && event->type() == QEvent::MouseButtonPress) {
        rows_->clickRow(static_cast<QMouseEvent *>(event)->position().toPoint());
        return Form::eventFilter(watched, event);
    }
    if (watched == picHolder && event->type() == QEvent::KeyPress)
        return rows_->listKey(*static_cast<QKeyEvent *>(event));
    // A click makes its own row current.
    if (watched == picHolder && event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent *>(event)->reason() != Qt::MouseFocusReason)
        rows_->listFocused();
    if (watched == picHolder && event->type() == QEvent::ContextMenu) {
        rows_->showRowMenu(*static_cast<QContextMenuEvent *>(event));
        return true;
    }
    return Form::eventFilter(watched, event);
}

void FrmGlyphora::stepSampleSize(int direction)
{
    rows_->stepSampleSize(direction);
    if (typePanel_)
        typePanel_->setSize(rows_->sampleSize());
}

void FrmGlyphora::showTypePanel()
{
    if (!typePanel_) {
        typePanel_ = new samples::TypePanel(this);
        typePanel_->setSize(rows_->sampleSize());
        connect(typePanel_, &samples::TypePanel::sizeChanged, this,
                [this](double points) { rows_->setSampleSize(points); });
        connect(typePanel_, &samples::TypePanel::settingsChanged, this,
                [this] { rows_->setTypeSettings(typePanel_->settings()); });
        // Beside the list, where it hides no row, when the screen has room for it.
        typePanel_->adjustSize();
        const QRect frame = frameGeometry();
        const QRect room = screen() ? screen()->availableGeometry() : QRect();
        const QPoint beside(frame.right() + 8, frame.top());
        if (room.contains(QRect(beside, typePanel_->frameSize())))
            typePanel_->move(beside);
    }
    typePanel_->show();
    typePanel_->raise();
    typePanel_->activateWindow();
}

void FrmGlyphora::chkBoldClick()
{
    samples_->chkBoldClick();
    rows_->styleChanged();
}

void FrmGlyphora::chkItalicClick()
{
    samples_->chkItalicClick();
    rows_->styleChanged();
}

void FrmGlyphora::chkUnderlineClick()
{
    samples_->chkUnderlineClick();
}

void FrmGlyphora::txtPreviewtextChange()
{
    samples_->txtPreviewtextChange();
    rows_->sampleChanged();
}

void FrmGlyphora::cmdBackroundClick()
{
    samples_->cmdBackroundClick();
}

void FrmGlyphora::cmdFontColorClick()
{
    samples_->cmdFontColorClick();
}

void FrmGlyphora::vScrollChange()
{
    rows_->adjustScrolls();
}

void FrmGlyphora::vScrollScroll()
{
    rows_->adjustScrolls();
}

} // namespace windows
