#include "rows/shortlist.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace rows {

namespace {

// Another program holds the lock only while it reads and writes a small file;
// one that holds it this long has hung, and the change is written without it
// rather than lost.
constexpr auto kLockWait = std::chrono::seconds(10);
// QLockFile's own wait sleeps for ever longer turns, and a program that writes
// often would take the lock back before it looked again.
constexpr auto kLockTurn = std::chrono::milliseconds(5);

void lock(QLockFile &file)
{
    QDeadlineTimer deadline(kLockWait);
    while (!file.tryLock(0) && file.error() == QLockFile::LockFailedError && !deadline.hasExpired())
        std::this_thread::sleep_for(kLockTurn);
}

// Binary junk: control characters other than a tab have no place in a line.
bool isControl(QChar c)
{
    return c.category() == QChar::Other_Control && c != u'\t';
}

QString escaped(const QString &name)
{
    QString line;
    line.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        if (c == u'\\') {
            line += QLatin1String("\\\\");
        } else if (c == u'\n') {
            line += QLatin1String("\\n");
        } else if (c == u'\r') {
            line += QLatin1String("\\r");
        } else if (c.isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            line += c;
            line += name[++i];
        } else if (isControl(c) || c.isSurrogate()) {
            // A lone surrogate has no UTF-8, and the reader takes no controls.
            line += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        } else {
            line += c;
        }
    }
    return line;
}

int hexDigit(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

// \uXXXX at `at`, or -1.
int escapedUnit(const QString &line, qsizetype at)
{
    if (at + 6 > line.size() || line[at + 1] != u'u')
        return -1;
    int unit = 0;
    for (qsizetype i = at + 2; i < at + 6; ++i) {
        const int digit = hexDigit(line[i]);
        if (digit < 0)
            return -1;
        unit = unit * 16 + digit;
    }
    return unit;
}

// A backslash before anything else stays, as a name typed into the file by
// hand may have one.
QString unescaped(const QString &line)
{
    QString name;
    name.reserve(line.size());
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar next = i + 1 < line.size() ? line[i + 1] : QChar();
        if (line[i] != u'\\') {
            name += line[i];
        } else if (next == u'\\' || next == u'n' || next == u'r') {
            name += next == u'n' ? QChar(u'\n') : next == u'r' ? QChar(u'\r') : QChar(u'\\');
            ++i;
        } else if (const int unit = escapedUnit(line, i); unit >= 0) {
            name += QChar(char16_t(unit));
            i += 5;
        } else {
            name += line[i];
        }
    }
    return name;
}

bool hasControls(const QString &line)
{
    return std::any_of(line.begin(), line.end(), isControl);
}

} // namespace

Shortlist::Shortlist(QString path, Kind kind, int longestName)
    : path_(std::move(path)), kind_(kind), longestName_(longestName)
{
    const Contents contents = readFile();
    if (!contents.fault.isEmpty())
        report(readReported_, Doing::Read, contents.fault);
    take(contents);
    watch();
}

Shortlist::~Shortlist() = default;

QString Shortlist::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QLatin1String("/shortlist.txt");
}

// The change is made to the file as it is now, so what another program wrote
// since this one last read it is kept.
void Shortlist::set(const QString &family, bool on)
{
    // A blank line is no name when read back, so a blank name is not kept.
    if (family.trimmed().isEmpty() || on == set_.contains(family))
        return;
    if (on && family.size() > longestName_) {
        report(longReported_, Doing::AddTo,
               tr("a name longer than %1 characters is not kept").arg(longestName_));
        return;
    }
    QStringList expected = families_;
    if (on)
        expected.append(family);
    else
        expected.removeOne(family);

    // The folder is made only now, so a user who never keeps a shortlist finds
    // nothing of it.
    const bool written = change([&](std::vector<Line> &lines) {
        if (on)
            lines.push_back({escaped(family).toUtf8(), family});
        else
            std::erase_if(lines, [&](const Line &line) { return line.name == family; });
        return true;
    });
    if (!written) {
        families_ = expected;
        set_ = QSet<QString>(expected.begin(), expected.end());
        return;
    }
    if (families_ != expected && changed)
        changed();
}

void Shortlist::add(const QStringList &families)
{
    QStringList adding;
    QSet<QString> seen = set_;
    for (const QString &family : families) {
        if (family.trimmed().isEmpty() || seen.contains(family))
            continue;
        if (family.size() > longestName_) {
            report(longReported_, Doing::AddTo,
                   tr("a name longer than %1 characters is not kept").arg(longestName_));
            continue;
        }
        seen.insert(family);
        adding.append(family);
    }
    if (adding.isEmpty())
        return;
    const QStringList before = families_;
    const bool written = change([&](std::vector<Line> &lines) {
        for (const QString &family : std::as_const(adding))
            lines.push_back({escaped(family).toUtf8(), family});
        return true;
    });
    if (!written) {
        families_ += adding;
        set_ = QSet<QString>(families_.begin(), families_.end());
        return;
    }
    if (families_ != before && changed)
        changed();
}

bool Shortlist::replace(const QString &from, const QString &to)
{
    if (!set_.contains(from) || set_.contains(to) || to.trimmed().isEmpty() ||
        to.size() > longestName_)
        return false;
    bool found = false;
    if (!change([&](std::vector<Line> &lines) {
            for (Line &line : lines) {
                if (line.name == from) {
                    line = {escaped(to).toUtf8(), to};
                    found = true;
                }
            }
            return found;
        }))
        return false;
    if (changed)
        changed();
    return found;
}

// A change is made to the file as it is now, under the lock, so what another
// program wrote meanwhile is kept; false when the folder cannot be made.
bool Shortlist::change(const std::function<bool(std::vector<Line> &)> &edit)
{
    const QString folder = QFileInfo(path_).absolutePath();
    if (!QDir().mkpath(folder)) {
        report(writeReported_, Doing::Write, tr("cannot make the folder %1").arg(folder));
        return false;
    }
    QLockFile lockFile(path_ + QLatin1String(".lock"));
    lock(lockFile);
    Contents now = readFile();
    if (!now.read) {
        now.lines.clear();
        for (const QString &name : std::as_const(families_))
            now.lines.push_back({escaped(name).toUtf8(), name});
        now.read = true;
    }
    if (edit(now.lines))
        write(now.lines);
    lockFile.unlock();
    take(now);
    watch();
    return true;
}

// Every line that can be a name is kept, whatever else the file holds; the
// first fault found is the one said. A FIFO or a device in the file's place is
// not opened for good: it would wait for a writer, or never end.
Shortlist::Contents Shortlist::readFile() const
{
    Contents contents;
    const QByteArray name = QFile::encodeName(path_);
    // A device is not even opened, as that alone may do something to it.
    struct stat st;
    if (::stat(name.constData(), &st) == 0 && !S_ISREG(st.st_mode)) {
        contents.fault = tr("not a regular file");
        return contents;
    }
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            contents.read = true;
        else
            contents.fault = QString::fromLocal8Bit(std::strerror(errno));
        return contents;
    }
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        contents.fault = tr("not a regular file");
        return contents;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        contents.fault = file.errorString();
        return contents;
    }
    const QByteArray bytes = file.read(kLargestFile + 1);
    if (file.error() != QFileDevice::NoError) {
        contents.fault = file.errorString();
        return contents;
    }
    contents.read = true;
    if (bytes.size() > kLargestFile)
        contents.fault =
            tr("it is larger than %1 bytes, and the rest is left out").arg(kLargestFile);
    QList<QByteArray> lines = bytes.left(kLargestFile).split('\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        Line &kept = contents.lines.emplace_back(Line{lines[i], {}});
        QByteArray bytesOfLine = lines[i];
        if (bytesOfLine.endsWith('\r'))
            bytesOfLine.chop(1);
        QString wrong;
        // Escaped, the longest name takes six characters for each of its own.
        if (bytesOfLine.size() > 6 * qsizetype(longestName_)) {
            wrong = tr("line %1 is too long for a name");
        } else {
            QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            const QString line = utf8(bytesOfLine);
            if (utf8.hasError())
                wrong = tr("line %1 is not UTF-8");
            else if (hasControls(line))
                wrong = tr("line %1 holds control characters");
            else if (kept.name = unescaped(line); kept.name.size() > longestName_)
                wrong = tr("line %1 is too long for a name");
        }
        if (!wrong.isEmpty()) {
            kept.name.clear();
            if (contents.fault.isEmpty())
                contents.fault = wrong.arg(i + 1);
        }
    }
    return contents;
}

void Shortlist::take(const Contents &contents)
{
    QStringList families;
    QSet<QString> set;
    for (const Line &line : contents.lines) {
        if (line.name.trimmed().isEmpty() || set.contains(line.name))
            continue;
        set.insert(line.name);
        families.append(line.name);
    }
    families_ = std::move(families);
    set_ = std::move(set);
}

// A link to a regular file is followed wherever it points, as a user who keeps
// the configuration elsewhere expects; a link to anything else, or to nothing,
// is replaced by the file itself rather than written through.
bool Shortlist::write(const std::vector<Line> &lines)
{
    QByteArray bytes;
    for (const Line &line : lines)
        bytes += line.bytes + '\n';
    QString target = path_;
    const QFileInfo info(path_);
    if (info.isSymLink()) {
        if (info.isFile()) {
            target = info.canonicalFilePath();
        } else if (!QFile::remove(path_)) {
            report(writeReported_, Doing::Write,
                   tr("it is a link to something other than a file, which could not be replaced"));
            return false;
        }
    }
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        report(writeReported_, Doing::Write, file.errorString());
        return false;
    }
    return true;
}

// The folder is watched as well as the file, since a write puts a new file in
// the old one's place; before the folder is made, its parent is watched.
void Shortlist::watch()
{
    if (!QCoreApplication::instance())
        return;
    if (!watcher_) {
        watcher_ = std::make_unique<QFileSystemWatcher>();
        QObject::connect(watcher_.get(), &QFileSystemWatcher::fileChanged, watcher_.get(),
                         [this] { onDiskChange(); });
        QObject::connect(watcher_.get(), &QFileSystemWatcher::directoryChanged, watcher_.get(),
                         [this] { onDiskChange(); });
    }
    const QFileInfo file(path_);
    const QString folder = file.absolutePath();
    QStringList paths;
    if (QFileInfo(folder).isDir())
        paths << folder;
    else if (const QString parent = QFileInfo(folder).absolutePath(); QFileInfo(parent).isDir())
        paths << parent;
    if (file.exists())
        paths << path_;
    for (const QString &path : std::as_const(paths)) {
        if (!watcher_->files().contains(path) && !watcher_->directories().contains(path))
            watcher_->addPath(path);
    }
}

void Shortlist::onDiskChange()
{
    watch();
    const Contents contents = readFile();
    if (!contents.fault.isEmpty())
        report(readReported_, Doing::Read, contents.fault);
    if (!contents.read)
        return;
    const QStringList before = families_;
    take(contents);
    if (families_ != before && changed)
        changed();
}

// Whole sentences, by what was done and to which list, so a translation words each as it must.
constexpr const char *kFaults[3][3] = {
    {QT_TRANSLATE_NOOP("rows::Shortlist", "glyphora: cannot read the shortlist %1: %2"),
     QT_TRANSLATE_NOOP("rows::Shortlist", "glyphora: cannot read the collections %1: %2"),
     QT_TRANSLATE_NOOP("rows::Shortlist", "glyphora: cannot read the collection %1: %2")},
    {QT_TRANSLATE_NOOP("rows::Shortlist", "glyphora: cannot write the shortlist %1: %2"),
     QT_TRANSLATE_NOOP("rows::Shortlist", "glyphora: cannot write the collections %1: %2"),
     QT_TRANSLATE_NOOP("rows::Shortlist", "glyphora: cannot write the collection %1: %2")},
    {QT_TRANSLATE_NOOP("rows::Shortlist", "glyphora: cannot add to the shortlist %1: %2"),
     QT_TRANSLATE_NOOP("rows::Shortlist", "glyphora: cannot add to the collections %1: %2"),
     QT_TRANSLATE_NOOP("rows::Shortlist", "glyphora: cannot add to the collection %1: %2")}};

void Shortlist::report(bool &reported, Doing doing, const QString &reason) const
{
    if (reported)
        return;
    reported = true;
    const QString line = tr(kFaults[int(doing)][int(kind_)]).arg(path_, reason) + u'\n';
    std::fputs(line.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}

} // namespace rows
