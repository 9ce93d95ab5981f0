/*
 * Keeps the notes and one progress line apart and rebuilds the label's whole text from both
 * whenever either changes. Both setters go through showLines, which also decides whether the strip
 * is visible. Closing forgets the notes but keeps the stored progress line, so the next different,
 * non-empty line brings the strip back.
 */
#include "windows/note_strip.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

namespace windows {

NoteStrip::NoteStrip(QWidget *parent) : QFrame(parent), text_(new QLabel(this))
{
    setObjectName(QStringLiteral("noteStrip"));
    setAccessibleName(tr("Notes"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    text_->setObjectName(QStringLiteral("noteText"));
    // Plain text keeps a < in a note, say from a file name, from being read as markup.
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    text_->setForegroundRole(QPalette::ToolTipText);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *close = new QToolButton(this);
    close->setObjectName(QStringLiteral("closeNote"));
    close->setAccessibleName(tr("Close notes"));
    close->setToolTip(tr("Close"));
    close->setAutoRaise(true);
    close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    connect(close, &QToolButton::clicked, this, [this] {
        notes_.clear();
        text_->clear();
        hide();
    });
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 2, 2, 2);
    layout->addWidget(text_, 1);
    layout->addWidget(close, 0, Qt::AlignTop);
    hide();
}

void NoteStrip::addNotes(const QStringList &notes)
{
    if (notes.isEmpty())
        return;
    notes_ << notes;
    showLines();
}

void NoteStrip::setProgress(const QString &line)
{
    // Returning here also keeps a closed strip closed while the same line is repeated.
    if (line == progress_)
        return;
    progress_ = line;
    showLines();
}

void NoteStrip::showLines()
{
    // A long list of failures would cover the rows: the first few say enough,
    // and standard error has them all.
    constexpr int kShown = 4;
    QStringList lines = notes_;
    if (lines.size() > kShown) {
        // Six notes give more = 6 - 3 = 3: three notes, then "…and 3 more". Four notes are shown
        // whole, and the progress line comes on top of the four.
        const qsizetype more = lines.size() - (kShown - 1);
        lines = lines.mid(0, kShown - 1);
        lines << tr("…and %n more", nullptr, int(more));
    }
    if (!progress_.isEmpty())
        lines.prepend(progress_);
    text_->setText(lines.join(QLatin1Char('\n')));
    if (lines.isEmpty()) {
        hide();
        return;
    }
    show();
    raise();
}

QString NoteStrip::text() const
{
    return text_->text();
}

} // namespace windows
