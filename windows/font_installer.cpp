/*
 * Decides whether a family's row can be installed or removed, asks the user in modal boxes, and
 * carries out the answer. The offers only look, while install() and remove() change files through
 * the functions of user_fonts and then tell FontFamilies what happened, so the list follows the
 * disk. Both return a Change that sorts the outcome into rows changed, rows gone and faults to
 * show.
 */
#include "windows/font_installer.h"

#include "typeset/font_families.h"
#include "windows/user_fonts.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace windows {

namespace {

// The configured font folder a file lies in, as the user knows it.
QString folderHolding(const typeset::FontFamilies &families, const QString &file)
{
    // The longest match wins: with /usr/share/fonts and /usr/share/fonts/truetype both configured,
    // a file under the second is said to be in the second.
    QString best;
    for (const QString &folder : families.fontFolders()) {
        const QString clean = QDir::cleanPath(folder);
        // The slash keeps /home/a/fonts from matching a file in /home/a/fonts2.
        if (file.startsWith(clean + QLatin1Char('/')) && clean.size() > best.size())
            best = clean;
    }
    // A file outside the configured folders is placed by its own directory.
    return best.isEmpty() ? QFileInfo(file).path() : best;
}

} // namespace

FontInstaller::FontInstaller(typeset::FontFamilies &families, QWidget *window)
    : QObject(window), families_(families), window_(window)
{
    setObjectName(QStringLiteral("fontInstaller"));
}

FontInstaller::Offer FontInstaller::installOffer(const QString &row) const
{
    // A row with a file of its own was read from that file and isn't installed, so only such a row
    // can be offered.
    if (families_.fileOf(row).isEmpty())
        return {false, tr("%1 is installed").arg(families_.shownName(row))};
    return {true, {}};
}

FontInstaller::Offer FontInstaller::removeOffer(const QString &row) const
{
    if (!families_.fileOf(row).isEmpty())
        return {false, tr("Not installed: read from %1").arg(families_.fileOf(row))};
    const QStringList files = families_.filesOf(row);
    // One file of the user's own is enough for an offer, even if others of the family are
    // installed for all users; remove() then takes only the user's.
    for (const QString &file : files) {
        if (isUserFontFile(file))
            return {true, {}};
    }
    // With no files known there is no place to name, so the refusal carries no reason.
    if (files.isEmpty())
        return {false, {}};
    return {false,
            tr("Installed for all users in %1").arg(folderHolding(families_, files.first()))};
}

QStringList FontInstaller::notInstalled() const
{
    QStringList rows = families_.fileRows();
    rows.sort(Qt::CaseInsensitive);
    return rows;
}

FontInstaller::Answer FontInstaller::askAboutClashes(const InstallPlan &plan)
{
    QStringList lines;
    for (const InstallPlan::Clash &clash : plan.clashes)
        lines << tr("%1, in %2").arg(clash.face, clash.file);
    // The same face and file can clash more than once in a plan, and one line says it.
    lines.removeDuplicates();
    const QString question = plan.canReplace()
                                 ? tr("Replace the installed files with the new ones, keep "
                                      "both, or cancel?")
                                 : tr("Keep both, or cancel?");
    QMessageBox box(
        QMessageBox::Question, tr("Install %1").arg(plan.family),
        tr("These are installed already:\n\n%1\n\n%2").arg(lines.join(QLatin1Char('\n')), question),
        QMessageBox::NoButton, window_);
    box.setObjectName(QStringLiteral("installClashBox"));
    // Family names and paths come from outside the program; plain text keeps any markup in them
    // from being rendered.
    box.setTextFormat(Qt::PlainText);
    // Stays null when replacing isn't possible, which is why the answer below tests it before
    // comparing it with the clicked button.
    QPushButton *replace = nullptr;
    if (plan.canReplace()) {
        replace = box.addButton(tr("&Replace"), QMessageBox::DestructiveRole);
        replace->setObjectName(QStringLiteral("replaceButton"));
    } else {
        box.setInformativeText(tr("Fonts installed for all users are not replaced from here."));
    }
    QPushButton *keep = box.addButton(tr("&Keep Both"), QMessageBox::AcceptRole);
    keep->setObjectName(QStringLiteral("keepBothButton"));
    QPushButton *cancel = box.addButton(QMessageBox::Cancel);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    // Enter on a freshly opened box changes nothing.
    box.setDefaultButton(cancel);
    box.exec();
    if (replace && box.clickedButton() == replace)
        return Answer::Replace;
    if (box.clickedButton() == keep)
        return Answer::KeepBoth;
    return Answer::Cancel;
}

// Takes the rows one at a time, planning each only after the earlier ones are installed and
// listed. A fault or a Cancel ends the work on its own row only, and a Cancel leaves no fault.
FontInstaller::Change FontInstaller::install(const QStringList &rows)
{
    Change change;
    for (const QString &row : rows) {
        const InstallPlan plan = planInstall(families_, row);
        if (!plan.fault.isEmpty()) {
            change.faults << plan.fault;
            continue;
        }
        OnClash onClash = OnClash::KeepBoth;
        if (!plan.clashes.empty()) {
            const Answer answer = askAboutClashes(plan);
            if (answer == Answer::Cancel)
                continue;
            onClash = answer == Answer::Replace ? OnClash::Replace : OnClash::KeepBoth;
        }
        const InstallResult result = installFonts(plan, onClash);
        if (!result.fault.isEmpty()) {
            change.faults << result.fault;
            continue;
        }
        // Called once the copies are made, with the files they replaced, so that the list matches
        // the disk before the next row is planned.
        const typeset::FontFamilies::Installed installed =
            families_.filesInstalled(result.copies, result.replaced);
        change.changed << installed.installed;
        // Each joined row is reported gone and the plan's family changed, so `changed` can hold
        // the same family more than once.
        for (const QString &joined : installed.joined) {
            change.gone << joined;
            change.changed << plan.family;
        }
    }
    return change;
}

FontInstaller::Change FontInstaller::remove(const QString &row)
{
    Change change;
    QStringList files;
    for (const QString &file : families_.filesOf(row)) {
        if (isUserFontFile(file))
            files << file;
    }
    // Refuses in the same cases as removeOffer(), which therefore supplies the reason. The test is
    // repeated because remove() doesn't rely on the offer having been asked for.
    if (files.isEmpty() || !families_.fileOf(row).isEmpty()) {
        change.faults << removeOffer(row).why;
        return change;
    }
    QMessageBox box(QMessageBox::Question, tr("Remove %1").arg(families_.shownName(row)),
                    tr("Move these files of %1 to the trash?\n\n%2")
                        .arg(families_.shownName(row), files.join(QLatin1Char('\n'))),
                    QMessageBox::NoButton, window_);
    box.setObjectName(QStringLiteral("removeBox"));
    box.setTextFormat(Qt::PlainText);
    QPushButton *trash = box.addButton(tr("&Move to Trash"), QMessageBox::DestructiveRole);
    trash->setObjectName(QStringLiteral("trashButton"));
    QPushButton *cancel = box.addButton(QMessageBox::Cancel);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    box.setDefaultButton(cancel);
    box.exec();
    if (box.clickedButton() != trash)
        return change;
    // A fault doesn't end the method: some files may have been moved before it, and the list must
    // still learn of those.
    const RemoveResult result = removeFonts(files);
    if (!result.fault.isEmpty())
        change.faults << result.fault;
    const QStringList empty = families_.filesRemoved(result.removed, row);
    change.gone << empty;
    // The row outlives the removal when it still has other files, such as those installed for all
    // users. It is then reported as changed, but only if something was in fact removed.
    if (!empty.contains(row) && !result.removed.isEmpty())
        change.changed << row;
    return change;
}

} // namespace windows
