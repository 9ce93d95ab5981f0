#include "rows/font_rows.h"

#include "platform/label.h"
#include "platform/picture_box.h"
#include "typeset/font_families.h"
#include "typeset/sample_painter.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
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

void FontRows::popUpRowMenu(const QString &name, const QPoint &globalPos)
{
    auto *menu = new QMenu(window_);
    menu->setObjectName(QStringLiteral("rowMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(QMenu::tr("&Copy Font Name"), menu,
                    [name] { QGuiApplication::clipboard()->setText(name); });
    QMenu *copyAs = menu->addMenu(QMenu::tr("Copy &As"));
    copyAs->setObjectName(QStringLiteral("copyAsMenu"));
    const struct {
        QString caption;
        CopyForm form;
    } forms[] = {{QMenu::tr("&CSS"), CopyForm::Css},
                 {QMenu::tr("&fontconfig Pattern"), CopyForm::FontconfigPattern},
                 {QMenu::tr("File &Path"), CopyForm::FilePath}};
    for (const auto &[caption, form] : forms) {
        const QString text = copyText(name, form);
        QAction *copy = copyAs->addAction(caption, menu,
                                          [text] { QGuiApplication::clipboard()->setText(text); });
        copy->setEnabled(!text.isEmpty());
    }
    menu->addSeparator();
    if (openDetails) {
        QAction *details =
            menu->addAction(QMenu::tr("Font &Details…"), menu, [this, name] { openDetails(name); });
        details->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    }
    const bool listed = isShortlisted(name);
    QAction *shortlist = menu->addAction(
        listed ? QMenu::tr("&Remove from Shortlist") : QMenu::tr("Add to &Shortlist"), menu,
        [this, name, listed] { setShortlisted(name, !listed); });
    shortlist->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    menu->addSeparator();
    menu->addAction(QMenu::tr("Show &Only…"), menu, [this] { showOnly(); });
    if (openTypeSettings)
        menu->addAction(QMenu::tr("&Type Settings…"), menu, [this] { openTypeSettings(); });
    menu->popup(globalPos);
}

} // namespace rows
