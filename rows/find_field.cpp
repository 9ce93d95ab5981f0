#include "rows/find_field.h"

#include <QAccessible>
#include <QCheckBox>
#include <QHBoxLayout>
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
    edit_->installEventFilter(this);
    narrows_ = new QCheckBox(tr("Only names containing the find text"), this);
    narrows_->setObjectName(QStringLiteral("findNarrows"));
    narrows_->setAccessibleName(narrows_->text());
    connect(narrows_, &QCheckBox::toggled, this, &FindField::narrowingToggled);
    result_ = new QLabel(this);
    result_->setObjectName(QStringLiteral("findResult"));
    result_->setTextFormat(Qt::PlainText);
    showHidden_ = new QPushButton(tr("Show All"), this);
    showHidden_->setObjectName(QStringLiteral("findShowHidden"));
    showHidden_->hide();
    connect(showHidden_, &QPushButton::clicked, this, [this] {
        emit showHidden();
        edit_->setFocus(Qt::OtherFocusReason);
    });
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 3, 6, 3);
    layout->addWidget(edit_, 1);
    layout->addWidget(result_);
    layout->addWidget(showHidden_);
    layout->addWidget(narrows_);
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
    const bool onlyHidden = matches == 0 && hidden > 0;
    if (onlyHidden)
        result_->setText(hidden == 1
                             ? tr("Hidden by Show only: 1 match")
                             : tr("Hidden by Show only: %1 matches").arg(locale.toString(hidden)));
    else if (matches == 0)
        result_->setText(tr("No match"));
    else if (match == 0)
        result_->setText(matches == 1 ? tr("1 match")
                                      : tr("%1 matches").arg(locale.toString(matches)));
    else
        result_->setText(tr("%1 of %2").arg(match).arg(matches));
    // An empty field has nothing to report, nor one that narrows, whose count
    // shows above the rows, unless what it keeps is hidden.
    result_->setVisible(!edit_->text().isEmpty() && (!narrows() || onlyHidden));
    showHidden_->setVisible(result_->isVisibleTo(this) && onlyHidden);
    // The count is said where the caret is: a screen reader speaks the field's
    // description when it changes.
    const QString said = result_->isVisibleTo(this) ? result_->text() : QString();
    if (edit_->accessibleDescription() != said) {
        edit_->setAccessibleDescription(said);
        QAccessibleEvent event(edit_, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
    QPalette palette = edit_->palette();
    palette.setBrush(QPalette::Base, matches == 0 && !onlyHidden && !edit_->text().isEmpty()
                                         ? QColor(255, 214, 214)
                                         : this->palette().base());
    edit_->setPalette(palette);
}

bool FindField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != edit_ || event->type() != QEvent::KeyPress)
        return QFrame::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    switch (key->key()) {
    case Qt::Key_Down:
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        emit toContent();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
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

void FindField::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Escape)
        return QFrame::keyPressEvent(event);
    hide();
    emit closed();
}

} // namespace rows

namespace rows {

bool FindField::event(QEvent *event)
{
    const bool handled = QFrame::event(event);
    if (event->type() == QEvent::LayoutRequest)
        emit layoutChanged();
    return handled;
}

} // namespace rows
