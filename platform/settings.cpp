/*
 * Chooses the file behind the settings and opens it as INI. The constructor gives QSettings the
 * result of checkedPath(), which tests the usual path and falls back to a temporary folder.
 * Statics remember a refused path, so later Settings objects share that fallback without a new
 * test.
 */
#include "platform/settings.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// False for a FIFO, device, socket or folder; QSettings opens its file with a
// blocking open, so a FIFO there would hold start-up for good.
bool isFileOrNothing(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    if (::stat(name.constData(), &st) != 0)
        return errno == ENOENT;
    if (!S_ISREG(st.st_mode))
        return false;
    // O_NONBLOCK keeps this open from waiting if a FIFO has taken the file's place since stat();
    // fstat() then judges what was really opened.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // A regular file that cannot be opened, say for lack of read permission, still passes.
    if (fd < 0)
        return true;
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    return regular;
}

} // namespace

Settings::Settings() : QSettings(checkedPath(), QSettings::IniFormat) {}

QString Settings::path()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QLatin1String("/settings.conf");
}

QString Settings::checkedPath()
{
    static QString refused;
    static std::unique_ptr<QTemporaryDir> scratch;
    const QString wanted = path();
    if (wanted != refused) {
        if (isFileOrNothing(wanted))
            return wanted;
        refused = wanted;
        // The folder outlasts this call and is deleted at normal exit, along with the settings in
        // it.
        scratch = std::make_unique<QTemporaryDir>();
        const QString line = tr("glyphora: cannot read the settings %1: not a regular file; "
                                "starting with the defaults")
                                 .arg(wanted) +
                             u'\n';
        std::fputs(line.toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
    }
    return scratch->filePath(QStringLiteral("settings.conf"));
}

} // namespace platform
