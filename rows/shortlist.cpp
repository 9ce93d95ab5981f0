#include "rows/shortlist.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <cstdio>

namespace rows {

namespace {

QString escaped(const QString &name)
{
    QString line;
    line.reserve(name.size());
    for (const QChar c : name) {
        if (c == u'\\')
            line += QLatin1String("\\\\");
        else if (c == u'\n')
            line += QLatin1String("\\n");
        else if (c == u'\r')
            line += QLatin1String("\\r");
        else
            line += c;
    }
    return line;
}

// A backslash before anything else stays, as a name typed into the file by
// hand may have one.
QString unescaped(const QString &line)
{
    QString name;
    name.reserve(line.size());
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar next = i + 1 < line.size() ? line[i + 1] : QChar();
        if (line[i] == u'\\' && (next == u'\\' || next == u'n' || next == u'r')) {
            name += next == u'n' ? QChar(u'\n') : next == u'r' ? QChar(u'\r') : QChar(u'\\');
            ++i;
        } else {
            name += line[i];
        }
    }
    return name;
}

// Binary junk: control characters other than a tab have no place in a name.
bool hasControls(const QString &line)
{
    for (const QChar c : line)
        if (c.category() == QChar::Other_Control && c != u'\t')
            return true;
    return false;
}

} // namespace

Shortlist::Shortlist(QString path) : path_(std::move(path))
{
    read();
}

QString Shortlist::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QLatin1String("/shortlist.txt");
}

void Shortlist::set(const QString &family, bool on)
{
    // A blank line is no name when read back, so a blank name is not kept.
    if (family.trimmed().isEmpty() || on == set_.contains(family))
        return;
    if (on) {
        set_.insert(family);
        families_.append(family);
    } else {
        set_.remove(family);
        families_.removeOne(family);
    }
    write();
}

// Every line that can be a name is kept, whatever else the file holds; the
// first fault found is the one said.
void Shortlist::read()
{
    QFile file(path_);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        report(readReported_, QStringLiteral("read"), file.errorString());
        return;
    }
    const QByteArray bytes = file.read(kLargestFile + 1);
    if (file.error() != QFileDevice::NoError) {
        report(readReported_, QStringLiteral("read"), file.errorString());
        return;
    }
    QString fault;
    if (bytes.size() > kLargestFile)
        fault = QStringLiteral("it is larger than %1 bytes, and the rest is left out")
                    .arg(kLargestFile);
    const QList<QByteArray> lines = bytes.left(kLargestFile).split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray bytesOfLine = lines[i];
        if (bytesOfLine.endsWith('\r'))
            bytesOfLine.chop(1);
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString line = utf8(bytesOfLine);
        QString wrong;
        if (utf8.hasError())
            wrong = QStringLiteral("line %1 is not UTF-8");
        else if (line.size() > kLongestName)
            wrong = QStringLiteral("line %1 is too long for a name");
        else if (hasControls(line))
            wrong = QStringLiteral("line %1 holds control characters");
        if (!wrong.isEmpty()) {
            if (fault.isEmpty())
                fault = wrong.arg(i + 1);
            continue;
        }
        const QString name = unescaped(line);
        if (name.trimmed().isEmpty() || set_.contains(name))
            continue;
        set_.insert(name);
        families_.append(name);
    }
    if (!fault.isEmpty())
        report(readReported_, QStringLiteral("read"), fault);
}

// The folder is made only now, so a user who never keeps a shortlist finds
// nothing of it.
void Shortlist::write()
{
    const QString folder = QFileInfo(path_).absolutePath();
    if (!QDir().mkpath(folder)) {
        report(writeReported_, QStringLiteral("write"),
               QStringLiteral("cannot make the folder %1").arg(folder));
        return;
    }
    QByteArray bytes;
    for (const QString &family : families_)
        bytes += escaped(family).toUtf8() + '\n';
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        report(writeReported_, QStringLiteral("write"), file.errorString());
}

void Shortlist::report(bool &reported, const QString &doing, const QString &reason) const
{
    if (reported)
        return;
    reported = true;
    const QString line =
        QStringLiteral("glyphora: cannot %1 the shortlist %2: %3\n").arg(doing, path_, reason);
    std::fputs(line.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}

} // namespace rows
