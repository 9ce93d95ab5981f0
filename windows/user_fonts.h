#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <vector>

namespace typeset {
class FontFamilies;
}

namespace windows {

// The folder fonts are installed into for this user: $XDG_DATA_HOME/fonts, or
// ~/.local/share/fonts when that is unset or not an absolute path.
QString userFontFolder();
// Whether a font file is the user's own: under that folder, or under ~/.fonts,
// which fontconfig still reads.
bool isUserFontFile(const QString &path);
// The name of the folder made for a family: no path separator, control
// character or leading dot, so it is one folder inside the font folder.
QString familyFolderName(const QString &family);
// The lock two Glyphoras take to install or remove fonts, in the user's cache.
QString installLockPath();

// What installing a row's files would do, worked out before anything is written.
struct InstallPlan {
    QString family;
    // The folder for the family, inside userFontFolder().
    QString folder;
    QStringList files;
    // A face of the family and style installed already, or a file of the same
    // name in the family's folder.
    struct Clash {
        QString face;
        QString file;
        bool usersOwn = false;
    };
    std::vector<Clash> clashes;
    // Why nothing can be installed; empty when it can.
    QString fault;

    // Only the user's own files may be replaced.
    bool canReplace() const;
};
InstallPlan planInstall(const typeset::FontFamilies &families, const QString &row);

enum class OnClash { KeepBoth, Replace };
struct InstallResult {
    // Each file read from, and where its copy now is.
    QList<QPair<QString, QString>> copies;
    // The user's files that gave way, moved to the trash.
    QStringList replaced;
    // What went wrong; then the user's fonts are as they were.
    QString fault;
};
// Copies the plan's files, each written whole under a temporary name and
// renamed into place only once every one of them is written.
InstallResult installFonts(const InstallPlan &plan, OnClash onClash);

struct RemoveResult {
    QStringList removed;
    QString fault;
};
// Moves the user's own font files to the desktop's trash, never any other.
RemoveResult removeFonts(const QStringList &files);

} // namespace windows
