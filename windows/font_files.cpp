#include "windows/font_files.h"

#include "typeset/font_families.h"
#include "version.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QSet>
#include <cstdio>

namespace windows {

namespace {

// Why a path named on its own gave no font.
QString whyNot(const QFileInfo &file)
{
    if (!file.exists())
        return QStringLiteral("no such file");
    if (!file.isReadable())
        return QStringLiteral("cannot be read");
    return QStringLiteral("not a font file");
}

} // namespace

OpenedFiles openFontFiles(typeset::FontFamilies &families, const QStringList &paths)
{
    OpenedFiles opened;
    QStringList files;
    QSet<QString> named;
    for (const QString &path : paths) {
        const QFileInfo info(path);
        if (!info.isDir()) {
            files << path;
            named.insert(QFileInfo(path).absoluteFilePath());
            continue;
        }
        QDirIterator walk(path, QDir::Files | QDir::Readable, QDirIterator::Subdirectories);
        QStringList inside;
        while (walk.hasNext())
            inside << walk.next();
        // The order a folder lists its files in is the file system's own.
        inside.sort();
        files << inside;
    }
    for (const typeset::FontFamilies::FileFamilies &file : families.addFiles(files)) {
        opened.families << file.added;
        QString problem;
        if (!file.isFont && named.contains(file.path))
            problem = QStringLiteral("%1: %2").arg(file.path, whyNot(QFileInfo(file.path)));
        else if (!file.alreadyInstalled.isEmpty())
            problem = QStringLiteral("%1: already installed as %2; the installed row shows it")
                          .arg(file.path, file.alreadyInstalled.join(QStringLiteral(", ")));
        if (problem.isEmpty())
            continue;
        opened.problems << problem;
        std::fputs(qPrintable(QStringLiteral("%1: %2\n")
                                  .arg(QString::fromLatin1(glyphora::kInternalName), problem)),
                   stderr);
    }
    return opened;
}

} // namespace windows
