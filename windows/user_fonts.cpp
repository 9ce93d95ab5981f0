/*
 * Installs font files into a folder per family inside the user's font folder, and moves the user's
 * own font files to the trash. planInstall only looks: it records the target folder, the source
 * files and the clashes, or a fault. installFonts carries that plan out in a fixed order: take the
 * lock, make the folders, write the copies under temporary names, trash what is replaced, then
 * rename the copies into place. installFonts and removeFonts take the same lock file, so two
 * processes cannot change the fonts at once. Failures travel as translated text in a fault string,
 * which stays empty on success.
 */
#include "windows/user_fonts.h"

#include "typeset/font_families.h"
#include "typeset/font_file_check.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QScopeGuard>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace windows {

// What installing and removing say, under a context of their own.
class UserFonts {
    Q_DECLARE_TR_FUNCTIONS(windows::UserFonts)
};

namespace {

// strerror answers in the locale's 8-bit encoding, hence fromLocal8Bit rather than fromUtf8.
QString errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// An XDG folder from its variable, which counts only as an absolute path.
QString xdgFolder(const char *variable, const QString &fallback)
{
    // An unset variable reads as an empty string, which is not an absolute path, so unset, empty
    // and relative values such as "data" all end at the fallback under the home folder.
    const QString set = qEnvironmentVariable(variable);
    if (QDir::isAbsolutePath(set))
        return QDir::cleanPath(set);
    return QDir::cleanPath(QDir::homePath() + QLatin1Char('/') + fallback);
}

// Compares cleaned path text, so "fonts/../x" is resolved first but symbolic links are not
// followed. The added slash keeps "/a/fonts-old/x.ttf" from counting as inside "/a/fonts", and it
// also means a folder is not inside itself.
bool isInside(const QString &path, const QString &folder)
{
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    return clean.startsWith(QDir::cleanPath(folder) + QLatin1Char('/'));
}

// Control characters, separators and a leading dot give way; so does a name
// too long for the file system, cut at a character.
QString safeName(const QString &name, const QString &fallback)
{
    // Separators are replaced before the leading dots go, so "../a" becomes ".._a" and then "_a",
    // which can no longer climb out of a folder. A name with nothing left, such as "..", gives the
    // fallback.
    QString safe;
    for (const QChar c : name)
        safe += (c == QLatin1Char('/') || c == QLatin1Char('\\') ||
                 c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
                    ? QLatin1Char('_')
                    : c;
    safe = safe.trimmed();
    while (safe.startsWith(QLatin1Char('.')))
        safe.remove(0, 1);
    // The limit counts UTF-8 bytes, as file systems do, not QChars. With 255 bytes the usual limit
    // for a name, 200 leaves room for the "-2" of freeName and the temporary ending QSaveFile
    // adds.
    while (safe.toUtf8().size() > 200)
        safe.chop(1);
    return safe.isEmpty() ? fallback : safe;
}

// The whole of a font file, read only once it is known to be a regular file: a
// FIFO put in its place would otherwise hold the window for good.
std::optional<QByteArray> readWhole(const QString &path, QString &fault)
{
    const QByteArray name = QFile::encodeName(path);
    // O_NONBLOCK lets the open of a FIFO with no writer return at once instead of waiting, and
    // O_NOCTTY keeps a terminal device from becoming the controlling one. The checks below then
    // use this descriptor, not the path, so the file checked is the file read even if the path is
    // swapped meanwhile.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        fault = errno == ENOENT
                    ? UserFonts::tr("%1 is gone: it was moved or deleted after it was opened.")
                          .arg(path)
                    : UserFonts::tr("%1 cannot be read: %2.").arg(path, errorText(errno));
        return std::nullopt;
    }
    const auto closeAfter = qScopeGuard([fd] { ::close(fd); });
    switch (typeset::checkFontDescriptor(fd)) {
    case typeset::FileFault::None:
        break;
    case typeset::FileFault::NotRegular:
        fault =
            UserFonts::tr("%1 is not a regular file (a FIFO, socket or device); it was not copied.")
                .arg(path);
        return std::nullopt;
    default:
        fault = UserFonts::tr("%1 is not a font that can be installed.").arg(path);
        return std::nullopt;
    }
    // Twice the largest CJK collections; no real font comes near it.
    constexpr qint64 kLargestFont = 64 << 20;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || status.st_size > kLargestFont) {
        fault = UserFonts::tr("%1 is larger than any font, so it was not copied.").arg(path);
        return std::nullopt;
    }
    QByteArray bytes;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal can interrupt a read before it delivers anything; that is no failure, so the
        // read is tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            fault = UserFonts::tr("%1 cannot be read: %2.").arg(path, errorText(errno));
            return std::nullopt;
        }
        if (n == 0)
            break;
        // The size from fstat was true only at that moment. A file that grows while it is read is
        // stopped here, before the bytes held pass the limit.
        if (bytes.size() + n > kLargestFont) {
            fault = UserFonts::tr("%1 is larger than any font, so it was not copied.").arg(path);
            return std::nullopt;
        }
        bytes.append(buffer, n);
    }
    return bytes;
}

// A name in `folder` that no file has yet and no other copy takes: "Name.ttf",
// else "Name-2.ttf", "Name-3.ttf", ...
QString freeName(const QString &folder, const QString &name, const QStringList &taken)
{
    const QFileInfo info(name);
    // completeBaseName stops at the last dot, so "Name.v1.ttf" splits into "Name.v1" and "ttf" and
    // its second copy is "Name.v1-2.ttf".
    const QString stem = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    const auto used = [&](const QString &candidate) {
        const QFileInfo there(folder + QLatin1Char('/') + candidate);
        // `taken` holds names chosen earlier in the same install, whose files are not yet on disk
        // under those names. isSymLink is asked as well because exists() follows links and says no
        // for a dangling one.
        return taken.contains(candidate) || there.exists() || there.isSymLink();
    };
    QString candidate = name;
    for (int n = 2; used(candidate); ++n)
        candidate = QStringLiteral("%1-%2%3").arg(stem).arg(n).arg(suffix);
    return candidate;
}

// Folders made for an install that failed are taken away again, when empty.
struct MadeFolders {
    QStringList made;
    bool keep = false;
    ~MadeFolders()
    {
        if (keep)
            return;
        // Goes backwards, since the list runs from the outer folder to the inner and rmdir refuses
        // a folder that still holds something. That refusal also spares a folder in which another
        // program has put a file.
        for (auto it = made.crbegin(); it != made.crend(); ++it)
            QDir().rmdir(*it);
    }
};

// The font folder and the family's, each a folder and never a link to one.
QString checkFolders(const QString &folder, bool mustExist)
{
    // Looks at the parent first, then the folder itself; folders further up may be links. An empty
    // answer means both passed.
    for (const QString &path : {QFileInfo(folder).path(), folder}) {
        struct stat st;
        // lstat describes the link itself, where stat would describe its target and hide it.
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0) {
            if (!mustExist && errno == ENOENT)
                continue;
            return UserFonts::tr("The folder %1 cannot be read: %2.").arg(path, errorText(errno));
        }
        if (S_ISLNK(st.st_mode))
            return UserFonts::tr(
                       "%1 is a symbolic link; Glyphora installs fonts only into a folder, "
                       "not through a link.")
                .arg(path);
        if (!S_ISDIR(st.st_mode))
            return UserFonts::tr("%1 is not a folder.").arg(path);
    }
    return {};
}

// Makes each missing folder from the font folder down, never through a link.
QString makeFolder(const QString &folder, MadeFolders &made)
{
    if (const QString fault = checkFolders(folder, false); !fault.isEmpty())
        return fault;
    QStringList missing;
    // Walks up to the first path that is there, prepending as it goes, so the outermost folder is
    // made first. If only ~/.local/share exists, the list is "fonts" and then the family's folder.
    // A dangling link ends the walk too, and the break ends it at the root, whose parent is
    // itself.
    for (QString at = folder; !QFileInfo(at).exists() && !QFileInfo(at).isSymLink();
         at = QFileInfo(at).path()) {
        missing.prepend(at);
        if (at == QFileInfo(at).path())
            break;
    }
    for (const QString &path : std::as_const(missing)) {
        // EEXIST is let through because another program may have made the folder since the walk;
        // whether it is a real folder is settled by the check at the end.
        if (::mkdir(QFile::encodeName(path).constData(), 0755) != 0 && errno != EEXIST)
            return UserFonts::tr("The folder %1 cannot be made: %2.").arg(path, errorText(errno));
        made.made << path;
    }
    // Checked again, as another program may have put a link there meanwhile.
    return checkFolders(folder, true);
}

// A null `file` means the lock was not taken and `fault` says why. The lock is held as long as
// this object lives, since QLockFile unlocks when destroyed, so callers must keep it in a
// variable.
struct Lock {
    std::unique_ptr<QLockFile> file;
    QString fault;
};

Lock takeLock()
{
    Lock lock;
    const QString path = installLockPath();
    if (!QDir().mkpath(QFileInfo(path).path())) {
        lock.fault = UserFonts::tr("The folder %1 cannot be made.").arg(QFileInfo(path).path());
        return lock;
    }
    lock.file = std::make_unique<QLockFile>(path);
    // A timeout of 0 makes one attempt without waiting, so the window does not freeze while
    // another process is busy. LockFailedError means someone else holds the lock; other errors
    // mean the file could not be made.
    if (!lock.file->tryLock(0)) {
        lock.fault =
            lock.file->error() == QLockFile::LockFailedError
                ? UserFonts::tr("Another Glyphora is installing or removing fonts just now; "
                                "try again in a moment.")
                : UserFonts::tr("The lock %1 cannot be made.").arg(path);
        lock.file.reset();
    }
    return lock;
}

} // namespace

QString userFontFolder()
{
    return xdgFolder("XDG_DATA_HOME", QStringLiteral(".local/share")) + QStringLiteral("/fonts");
}

bool isUserFontFile(const QString &path)
{
    return isInside(path, userFontFolder()) ||
           isInside(path, QDir::homePath() + QStringLiteral("/.fonts"));
}

QString familyFolderName(const QString &family)
{
    return safeName(family, QStringLiteral("Font"));
}

QString installLockPath()
{
    return xdgFolder("XDG_CACHE_HOME", QStringLiteral(".cache")) +
           QStringLiteral("/glyphora/install.lock");
}

bool InstallPlan::canReplace() const
{
    // True for a plan with no clashes as well; Replace then has nothing to trash and acts like
    // KeepBoth.
    return std::all_of(clashes.begin(), clashes.end(),
                       [](const Clash &clash) { return clash.usersOwn; });
}

InstallPlan planInstall(const typeset::FontFamilies &families, const QString &row)
{
    InstallPlan plan;
    plan.family = families.familyName(row);
    plan.folder = userFontFolder() + QLatin1Char('/') + familyFolderName(plan.family);
    plan.files = families.filesOf(row);
    // A row without a file of its own is taken as already installed. The plan returned still has
    // its family, folder and files set, so callers must look at `fault` first.
    if (families.fileOf(row).isEmpty() || plan.files.isEmpty()) {
        plan.fault = UserFonts::tr("%1 is installed already.").arg(families.shownName(row));
        return plan;
    }
    if (!isInside(plan.folder, userFontFolder())) {
        plan.fault = UserFonts::tr("%1 cannot be given a folder of its own.").arg(plan.family);
        return plan;
    }
    // Faces of the same family and style that fontconfig lists already.
    if (families.contains(plan.family) && families.fileOf(plan.family).isEmpty()) {
        const auto installed = families.listedFaces(plan.family);
        for (const auto &face : families.listedFaces(row)) {
            for (const auto &there : installed) {
                // Styles match whatever their case, "Bold" with "bold". A file holding several
                // faces can be listed here more than once, which is why installFonts drops
                // repeated files.
                if (there.style.compare(face.style, Qt::CaseInsensitive) != 0)
                    continue;
                const QString file = QFile::decodeName(there.file);
                plan.clashes.push_back(
                    {plan.family + QLatin1Char(' ') + there.style, file, isUserFontFile(file)});
            }
        }
    }
    for (const QString &file : std::as_const(plan.files)) {
        const QString to = plan.folder + QLatin1Char('/') +
                           safeName(QFileInfo(file).fileName(), QStringLiteral("font"));
        const QFileInfo there(to);
        // Skips a file the face comparison has already listed, so it is not reported twice. What
        // is left is in the family's folder, which lies in the user's font folder, so it counts as
        // the user's own.
        const bool listed = std::any_of(plan.clashes.begin(), plan.clashes.end(),
                                        [&](const InstallPlan::Clash &c) { return c.file == to; });
        if ((there.exists() || there.isSymLink()) && !listed)
            plan.clashes.push_back({there.fileName(), to, true});
    }
    return plan;
}

InstallResult installFonts(const InstallPlan &plan, OnClash onClash)
{
    InstallResult result;
    if (!plan.fault.isEmpty()) {
        result.fault = plan.fault;
        return result;
    }
    if (onClash == OnClash::Replace && !plan.canReplace()) {
        result.fault = UserFonts::tr("Only your own fonts can be replaced.");
        return result;
    }
    const Lock lock = takeLock();
    if (!lock.file) {
        result.fault = lock.fault;
        return result;
    }
    // The folder must stay inside the font folder, whatever the family is named.
    if (QFileInfo(plan.folder).path() != userFontFolder()) {
        result.fault = UserFonts::tr("%1 cannot be given a folder of its own.").arg(plan.family);
        return result;
    }
    // Declared after the lock and before `written` on purpose of destruction order: on an early
    // return the unfinished copies are discarded first, then the folders are empty enough to
    // remove, and the lock is let go last.
    MadeFolders made;
    if (const QString fault = makeFolder(plan.folder, made); !fault.isEmpty()) {
        result.fault = fault;
        return result;
    }
    // Stays empty for KeepBoth, so each copy then gets its name from freeName and nothing existing
    // gives way.
    QStringList replaced;
    if (onClash == OnClash::Replace) {
        for (const InstallPlan::Clash &clash : plan.clashes)
            if (!replaced.contains(clash.file))
                replaced << clash.file;
    }
    // Every copy is written whole before any is renamed into place.
    std::vector<std::unique_ptr<QSaveFile>> written;
    QStringList taken;
    for (const QString &from : plan.files) {
        const std::optional<QByteArray> bytes = readWhole(from, result.fault);
        if (!bytes)
            return result;
        QString name = safeName(QFileInfo(from).fileName(), QStringLiteral("font"));
        // A file being replaced keeps its name; any other is never written over,
        // and nor is a link, which the copy would be written through.
        const QFileInfo kept(plan.folder + QLatin1Char('/') + name);
        // Names are worked out afresh here, as the folder may have changed since the plan. With
        // "A.ttf" being replaced, the first source of that name keeps it; a second source also
        // called "A.ttf" finds it taken and becomes "A-2.ttf".
        if (!replaced.contains(kept.filePath()) || taken.contains(name) || kept.isSymLink())
            name = freeName(plan.folder, name, taken);
        taken << name;
        const QString to = plan.folder + QLatin1Char('/') + name;
        auto out = std::make_unique<QSaveFile>(to);
        // Without this, QSaveFile could write straight onto the target where it cannot create a
        // temporary file, and a failure halfway would leave a broken font.
        out->setDirectWriteFallback(false);
        // The flush pushes buffered bytes out now, so that a full disk tends to show here, while
        // no existing font has been touched.
        if (!out->open(QIODevice::WriteOnly) || out->write(*bytes) != bytes->size() ||
            !out->flush()) {
            result.fault = UserFonts::tr("%1 cannot be written: %2. Nothing was installed.")
                               .arg(to, out->errorString());
            return result;
        }
        // `copies` and `written` grow together; the commit loop relies on the same index meaning
        // the same file in both.
        result.copies.push_back({from, to});
        written.push_back(std::move(out));
    }
    // Where each replaced file went in the trash, so a failed install puts it back.
    std::vector<std::pair<QString, QString>> trashed;
    const auto putBack = [&trashed] {
        for (const auto &[file, inTrash] : trashed)
            QFile::rename(inTrash, file);
    };
    for (const QString &file : std::as_const(replaced)) {
        QString inTrash;
        // A file that has vanished since the plan is no obstacle: it counts as replaced, but
        // inTrash stays empty and there is nothing to put back.
        if (QFileInfo(file).exists() && !QFile::moveToTrash(file, &inTrash)) {
            putBack();
            result.fault = UserFonts::tr("%1 cannot be moved to the trash, so it was not replaced. "
                                         "Nothing was installed.")
                               .arg(file);
            result.copies.clear();
            return result;
        }
        if (!inTrash.isEmpty())
            trashed.emplace_back(file, inTrash);
        result.replaced << file;
    }
    for (std::size_t i = 0; i < written.size(); ++i) {
        if (!written[i]->commit()) {
            result.fault = UserFonts::tr("%1 cannot be written: %2.")
                               .arg(result.copies[qsizetype(i)].second, written[i]->errorString());
            // If the third commit fails, i is 2 and copies 0 and 1 are removed. This must come
            // before putBack, because QFile::rename does not overwrite and a copy may be sitting
            // on the old file's name.
            for (std::size_t j = 0; j < i; ++j)
                QFile::remove(result.copies[qsizetype(j)].second);
            putBack();
            result.copies.clear();
            result.replaced.clear();
            return result;
        }
    }
    // Reached only once every copy is in place; each earlier return leaves the flag false, so the
    // new folders are taken away.
    made.keep = true;
    return result;
}

RemoveResult removeFonts(const QStringList &files)
{
    RemoveResult result;
    // The whole list is checked before anything moves, so one file that is not the user's own
    // refuses the entire request.
    for (const QString &file : files) {
        if (!isUserFontFile(file)) {
            result.fault =
                UserFonts::tr("%1 is not one of your own fonts, so it was not removed.").arg(file);
            return result;
        }
    }
    const Lock lock = takeLock();
    if (!lock.file) {
        result.fault = lock.fault;
        return result;
    }
    for (const QString &file : files) {
        // A file already gone counts as removed, since the wanted state is reached. A dangling
        // link is still there to be trashed, hence the second test.
        if (!QFileInfo(file).exists() && !QFileInfo(file).isSymLink()) {
            result.removed << file;
            continue;
        }
        if (!QFile::moveToTrash(file)) {
            result.fault = UserFonts::tr("%1 cannot be moved to the trash.").arg(file);
            return result;
        }
        result.removed << file;
        // The family's folder goes with its last file; the font folder stays.
        const QString folder = QFileInfo(file).path();
        // isInside is false for the font folder itself, which is what keeps it. rmdir fails
        // quietly while other files remain, so only an emptied folder goes.
        if (isInside(folder, userFontFolder()))
            QDir().rmdir(folder);
    }
    return result;
}

} // namespace windows
