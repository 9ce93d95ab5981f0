#include "rows/font_rows.h"

#include "platform/label.h"
#include "platform/picture_box.h"
#include "typeset/font_families.h"
#include "typeset/sample_painter.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QTextDocument>
#include <QToolTip>

namespace rows {

QString FontRows::fontNameAt(const QPoint &point) const
{
    const QPoint content = point - picHolder->contentOrigin();
    const auto under = picHolder->labelsIn(QRect(content, QSize(1, 1)));
    if (under.empty())
        return {};
    const platform::Label *label = under.back();
    const QString tagName = (*lblFontLabel)[0].name();
    if (label->name() == tagName)
        return label->caption();
    // A sample's tag starts its row, at the panel's left edge.
    for (const platform::Label *tag :
         picHolder->labelsIn(QRect(QPoint(0, label->pixelRect().top()), QSize(1, 1)))) {
        if (tag->name() == tagName && tag->pixelRect().top() == label->pixelRect().top())
            return tag->caption();
    }
    return {};
}

namespace {

// A tooltip takes text that looks like markup for markup, and would load the
// images a name points to; such a name is shown escaped, as itself.
QString plainToolTip(const QString &name)
{
    if (!Qt::mightBeRichText(name))
        return name;
    return QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(name.toHtmlEscaped());
}

} // namespace

// A tag shows a shortened name, and a sample none at all.
void FontRows::showRowToolTip(const QHelpEvent &event)
{
    if (const QString lacking = lackingAt(event.pos()); !lacking.isEmpty()) {
        QToolTip::showText(event.globalPos(), plainToolTip(lacking), picHolder);
        return;
    }
    const QString name = fontNameAt(event.pos());
    // A family read from a file is shown with the file, on a line of its own.
    const QString file = engine_.families().fileOf(name);
    const QString tip = file.isEmpty() ? name : name + QLatin1Char('\n') + file;
    if (name.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(event.globalPos(), plainToolTip(tip), picHolder);
}

void FontRows::showRowMenu(const QContextMenuEvent &event)
{
    if (event.reason() == QContextMenuEvent::Keyboard) {
        // The key may already have opened it.
        for (const QMenu *open : window_->findChildren<QMenu *>(QStringLiteral("rowMenu"))) {
            if (open->isVisible())
                return;
        }
        const QKeyEvent menuKey(QEvent::KeyPress, Qt::Key_Menu, Qt::NoModifier);
        listKey(menuKey);
        return;
    }
    const QString name = fontNameAt(event.pos());
    if (name.isEmpty())
        return;
    clickRow(event.pos());
    popUpRowMenu(name, event.globalPos());
}

void FontRows::setCommands(const RowCommands &commands)
{
    commands_ = commands;
}

// The commands act on the current row, which is the row of `name`.
void FontRows::popUpRowMenu(const QString &name, const QPoint &globalPos)
{
    if (!commands_.copyName)
        return;
    auto *menu = new QMenu(window_);
    menu->setObjectName(QStringLiteral("rowMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(commands_.copyName);
    QMenu *copyAs = menu->addMenu(QCoreApplication::translate("rows::FontRows", "Copy &As"));
    copyAs->setObjectName(QStringLiteral("copyAsMenu"));
    const std::pair<QAction *, CopyForm> forms[] = {
        {commands_.copyCss, CopyForm::Css},
        {commands_.copyPattern, CopyForm::FontconfigPattern},
        {commands_.copyPath, CopyForm::FilePath}};
    for (const auto &[copy, form] : forms) {
        copy->setEnabled(!copyText(name, form).isEmpty());
        copyAs->addAction(copy);
    }
    menu->addSeparator();
    menu->addAction(commands_.details);
    commands_.shortlist->setText(
        isShortlisted(name)
            ? QCoreApplication::translate("rows::FontRows", "&Remove from Shortlist")
            : QCoreApplication::translate("rows::FontRows", "Add to &Shortlist"));
    menu->addAction(commands_.shortlist);
    menu->addSeparator();
    menu->addAction(commands_.showOnly);
    menu->addAction(commands_.typeSettings);
    menu->popup(globalPos);
}

} // namespace rows
