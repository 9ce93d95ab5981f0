/*
 * Builds the search strip and turns typing, keys and its buttons into signals; it looks through no
 * names itself. The owner searches on those signals and hands the counts back through
 * showResult(), which sets the labels, the tint and the text for a screen reader. Keys typed in
 * the text field pass through eventFilter() first, while an Escape left over by another child
 * arrives in keyPressEvent(). Either way the strip hides before closed() goes out, so the owner
 * finds it hidden already.
 */
#include "rows/find_field.h"

#include <QAccessible>
#include <QBoxLayout>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QToolButton>

namespace rows {

FindField::FindField(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("findField"));
    setAccessibleName(tr("Find"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    edit_ = new QLineEdit(this);
    edit_->setObjectName(QStringLiteral("findText"));
    edit_->setPlaceholderText(tr("Find a font"));
    edit_->setAccessibleName(tr("Find"));
    edit_->setClearButtonEnabled(true);
    // The field's own clear button has an icon and no name a screen reader could say.
    for (QToolButton *button : edit_->findChildren<QToolButton *>())
        button->setAccessibleName(tr("Clear"));
    // Lets eventFilter() take Enter, Down and Escape before the line edit handles them.
    edit_->installEventFilter(this);
    narrows_ = new QCheckBox(tr("Only names containing the find text"), this);
    narrows_->setObjectName(QStringLiteral("findNarrows"));
    narrows_->setAccessibleName(narrows_->text());
    connect(narrows_, &QCheckBox::toggled, this, &FindField::narrowingToggled);
    result_ = new QLabel(this);
    result_->setObjectName(QStringLiteral("findResult"));
    result_->setTextFormat(Qt::PlainText);
    // A match only Show only hides is said on a line of its own, with the
    // offer to show it, so the field keeps its width.
    hiddenRow_ = new QWidget(this);
    hidden_ = new QLabel(hiddenRow_);
    hidden_->setObjectName(QStringLiteral("findHidden"));
    hidden_->setTextFormat(Qt::PlainText);
    auto *offer = new QPushButton(tr("Show All"), hiddenRow_);
    offer->setObjectName(QStringLiteral("findShowHidden"));
    connect(offer, &QPushButton::clicked, this, [this] {
        emit showHidden();
        // Comes after the signal, because the search it starts can hide this button, and the focus
        // would go with it.
        edit_->setFocus(Qt::OtherFocusReason);
    });
    auto *hiddenLine = new QHBoxLayout(hiddenRow_);
    hiddenLine->setContentsMargins(0, 0, 0, 0);
    hiddenLine->addWidget(hidden_);
    hiddenLine->addWidget(offer);
    hiddenLine->addStretch(1);
    hiddenRow_->hide();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 3, 6, 3);
    auto *line = new QHBoxLayout;
    line->addWidget(edit_, 1);
    line->addWidget(result_);
    line->addWidget(narrows_);
    layout->addLayout(line);
    layout->addWidget(hiddenRow_);
    // textEdited reports only the user's edits, so text set by the program starts no search.
    connect(edit_, &QLineEdit::textEdited, this, &FindField::searched);
    hide();
}

QString FindField::text() const
{
    return edit_->text();
}

bool FindField::narrows() const
{
    return narrows_->isChecked();
}

void FindField::setNarrows(bool on)
{
    // Without the blocker, setting the box from code would send narrowingToggled() and start a
    // search; a caller that wants one runs it itself.
    const QSignalBlocker blocker(narrows_);
    narrows_->setChecked(on);
}

void FindField::popUp()
{
    show();
    raise();
    edit_->setFocus(Qt::ShortcutFocusReason);
    edit_->selectAll();
}

void FindField::showResult(int match, int matches, int hidden)
{
    const QLocale locale;
    // No match shown, 3 hidden and some text typed makes this true; with even one match shown, the
    // hidden ones go unmentioned.
    const bool onlyHidden = matches == 0 && hidden > 0 && !edit_->text().isEmpty();
    if (matches == 0)
        result_->setText(tr("No match"));
    else if (match == 0)
        result_->setText(tr("%Ln matches", nullptr, matches));
    else
        result_->setText(tr("%L1 of %L2").arg(match).arg(matches));
    hidden_->setText(tr("Hidden by Show only: %Ln matches", nullptr, hidden));
    // An empty field has nothing to report, nor one that narrows, whose count
    // shows above the rows; when the bar hides every match, the line below says so.
    result_->setVisible(!edit_->text().isEmpty() && !narrows() && !onlyHidden);
    hiddenRow_->setVisible(onlyHidden);
    // The count is said where the caret is: a screen reader speaks the field's
    // description when it changes.
    const QString said = onlyHidden                   ? hidden_->text()
                         : result_->isVisibleTo(this) ? result_->text()
                                                      : QString();
    // Skipped when the words are the same, so a screen reader does not repeat them after a search
    // that changed nothing.
    if (edit_->accessibleDescription() != said) {
        edit_->setAccessibleDescription(said);
        QAccessibleEvent event(edit_, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
    QPalette palette = edit_->palette();
    // Pink means no match at all, shown or hidden. The normal colour comes from the strip's
    // palette, since the field's own may still be pink from the search before.
    palette.setBrush(QPalette::Base, matches == 0 && !onlyHidden && !edit_->text().isEmpty()
                                         ? QColor(255, 214, 214)
                                         : this->palette().base());
    edit_->setPalette(palette);
}

// Returning true keeps a key from the line edit; returning false lets it edit as usual.
bool FindField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != edit_ || event->type() != QEvent::KeyPress)
        return QFrame::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    switch (key->key()) {
    case Qt::Key_Down:
        // Down with Shift, Ctrl or Alt stays with the line edit; the keypad flag does not count as
        // a modifier.
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        emit toContent();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Ctrl is tested before Shift, so Ctrl+Shift+Enter goes to the content and not to the
        // previous match.
        if (key->modifiers() & Qt::ControlModifier)
            emit toContent();
        else if (key->modifiers() & Qt::ShiftModifier)
            emit previous();
        else
            emit next();
        return true;
    case Qt::Key_Escape:
        hide();
        emit closed();
        return true;
    default:
        return false;
    }
}

} // namespace rows

namespace rows {

// Other keys go on to the base class, which ignores them so that they can reach the parent.
void FindField::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Escape)
        return QFrame::keyPressEvent(event);
    hide();
    emit closed();
}

} // namespace rows

namespace rows {

// The base class sees the event first, so a listener to layoutChanged() runs after it. The signal
// goes out for each layout request, even one that leaves the height as it was.
bool FindField::event(QEvent *event)
{
    const bool handled = QFrame::event(event);
    if (event->type() == QEvent::LayoutRequest)
        emit layoutChanged();
    return handled;
}

} // namespace rows
