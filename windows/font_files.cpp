/*
 * Turns paths given by the user into font families and turns what went wrong into lines of text.
 * gather() walks the folders, FontFamilies reads the files, and report() collects the families
 * added and has problemsOf() and describe() word the rest. openFontFiles() does all of it on the
 * calling thread. FontFileReader runs the gathering and reading on a thread of its own, then
 * queues finish() back to its own thread, which lists the families and starts the next waiting
 * batch.
 */
#include "windows/font_files.h"

#include "typeset/font_families.h"
#include "typeset/font_file_check.h"
#include "version.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QMap>
#include <QSet>
#include <algorithm>
#include <cstdio>
#include <limits>

namespace windows {

namespace {

// Faults of one kind past this many are counted in one line instead of listed.
constexpr qsizetype kListedMost = 5;
// Progress is said every so many files read.
constexpr qsizetype kProgressStep = 100;

// The order here is the order of the output: describe() keys a QMap by these values, so Missing
// lines come first and PassedOver lines last.
enum class Fault { Missing, Unreadable, NotRegular, Inflates, NotFont, PassedOver };

struct Problem {
    Fault fault;
    // The folder when the fault is PassedOver, otherwise the file itself.
    QString path;
    QString detail;
    // For the files of a folder passed over: how many.
    qsizetype count = 0;
};

QString inflatedMost()
{
    // The shift divides by 1,048,576 and drops the remainder, so 67,108,864 bytes would read as 64
    // MB.
    return FontFileReader::tr("%L1 MB").arg(typeset::kInflatedMost >> 20);
}

QString line(const Problem &problem)
{
    switch (problem.fault) {
    case Fault::Missing:
        return FontFileReader::tr("%1: no such file").arg(problem.path);
    case Fault::Unreadable:
        return FontFileReader::tr("%1: cannot be read").arg(problem.path);
    case Fault::NotRegular:
        return FontFileReader::tr("%1: not a regular file; not opened").arg(problem.path);
    case Fault::Inflates:
        return FontFileReader::tr("%1: a WOFF whose tables would inflate past %2; refused")
            .arg(problem.path, inflatedMost());
    case Fault::NotFont:
        return FontFileReader::tr("%1: not a font file").arg(problem.path);
    case Fault::PassedOver:
        return FontFileReader::tr("%Ln files in %1 were not fonts", nullptr, int(problem.count))
            .arg(problem.path);
    }
    // Reached only by a value outside the enum, since the switch has a case for each enumerator
    // and each returns.
    return problem.path;
}

// `count` is the number of problems of this kind. For PassedOver that means folders, not the files
// in them: six such folders give one line saying 6, with the first folder named.
QString summary(Fault fault, qsizetype count, const QString &first)
{
    // tr() takes its plural number as an int, so a larger count is clamped here.
    const int n = int(std::min<qsizetype>(count, std::numeric_limits<int>::max()));
    QString what;
    switch (fault) {
    case Fault::Missing:
        what = FontFileReader::tr("%Ln files do not exist", nullptr, n);
        break;
    case Fault::Unreadable:
        what = FontFileReader::tr("%Ln files cannot be read", nullptr, n);
        break;
    case Fault::NotRegular:
        what =
            FontFileReader::tr("%Ln files were not regular files and were not opened", nullptr, n);
        break;
    case Fault::Inflates:
        what =
            FontFileReader::tr("%Ln WOFF files would inflate past %1 and were refused", nullptr, n)
                .arg(inflatedMost());
        break;
    case Fault::NotFont:
        what = FontFileReader::tr("%Ln files were not fonts", nullptr, n);
        break;
    case Fault::PassedOver:
        what = FontFileReader::tr("%Ln folders held files that were not fonts", nullptr, n);
        break;
    }
    return FontFileReader::tr("%1, the first %2").arg(what, first);
}

// Why a path named on its own gave no font.
Fault whyNot(const QString &path)
{
    const QFileInfo file(path);
    // exists() follows links and is false for one whose target is gone. Such a link passes this
    // test, and if it then can't be opened, the exists() below makes it Missing and not
    // Unreadable.
    if (!file.exists() && !file.isSymLink())
        return Fault::Missing;
    switch (typeset::checkFontFile(QFile::encodeName(path))) {
    case typeset::FileFault::Unopened:
        return file.exists() ? Fault::Unreadable : Fault::Missing;
    case typeset::FileFault::NotRegular:
        return Fault::NotRegular;
    case typeset::FileFault::Inflates:
        return Fault::Inflates;
    // The check has nothing against the file, but callers ask only about paths that gave no font,
    // so what remains is NotFont.
    case typeset::FileFault::None:
        break;
    }
    return Fault::NotFont;
}

// The files named and those under the folders named, each folder's sorted.
struct Gathered {
    QStringList files;
    // Absolute paths, as are the keys of folderOf, while `files` keeps named paths as they were
    // given. problemsOf() looks files up in both.
    QSet<QString> named;
    // The folder named that each file found inside one came from.
    QHash<QString, QString> folderOf;
    // Faults met while walking the folders, before any file is read.
    std::vector<Problem> problems;
};

Gathered gather(const QStringList &paths)
{
    Gathered gathered;
    for (const QString &path : paths) {
        const QFileInfo info(path);
        // A path that doesn't exist is no folder either, so it joins the files and whyNot()
        // explains it later.
        if (!info.isDir()) {
            gathered.files << path;
            gathered.named.insert(info.absoluteFilePath());
            continue;
        }
        // System files too, so that a FIFO in a folder is said and left alone,
        // and unreadable ones, which are counted with the files passed over.
        QDirIterator walk(path, QDir::Files | QDir::System, QDirIterator::Subdirectories);
        QStringList inside;
        const QString folder = info.absoluteFilePath();
        while (walk.hasNext()) {
            const QFileInfo entry(walk.next());
            // isFile() follows links, so a link to a regular file counts as one. A link with no
            // target meets neither condition and is left out without a line.
            if (entry.isFile()) {
                inside << entry.filePath();
                // A later folder overwrites an earlier one: with /f and then /f/a named, /f/a/x
                // counts towards /f/a.
                gathered.folderOf.insert(entry.absoluteFilePath(), folder);
            } else if (entry.exists()) {
                gathered.problems.push_back({Fault::NotRegular, entry.absoluteFilePath(), {}});
            }
        }
        // The order a folder lists its files in is the file system's own.
        inside.sort();
        gathered.files << inside;
    }
    return gathered;
}

// Starts with the faults found in the walk, adds those of single files, and ends with one count
// for each folder. A folder with 40 fonts, 3 text files and one unreadable file gives an
// Unreadable problem and a PassedOver of 3.
std::vector<Problem> problemsOf(const Gathered &gathered,
                                const std::vector<typeset::FontFamilies::FileFamilies> &files)
{
    std::vector<Problem> problems = gathered.problems;
    // A folder's other files are counted, in the order the folders were named.
    QStringList folders;
    QHash<QString, qsizetype> passedOver;
    // A file can come up twice, as when it is named along with its folder; it is reported and
    // counted once.
    QSet<QString> said;
    for (const typeset::FontFamilies::FileFamilies &file : files) {
        if (file.isFont || said.contains(file.path))
            continue;
        said.insert(file.path);
        const Fault fault = whyNot(file.path);
        const auto folder = gathered.folderOf.constFind(file.path);
        // Only a folder's files that are no font are counted; a named one, or
        // one that could not be read, is said on its own.
        if (gathered.named.contains(file.path) || fault != Fault::NotFont ||
            folder == gathered.folderOf.cend()) {
            problems.push_back({fault, file.path, {}});
            continue;
        }
        // The hash keeps no order, so the list records each folder when its first such file turns
        // up.
        if (!passedOver.contains(*folder))
            folders << *folder;
        ++passedOver[*folder];
    }
    for (const QString &folder : std::as_const(folders))
        problems.push_back({Fault::PassedOver, folder, {}, passedOver.value(folder)});
    return problems;
}

QStringList describe(const std::vector<Problem> &problems)
{
    // The pointers lead into `problems`, which must stay unchanged while the map is in use.
    QMap<Fault, std::vector<const Problem *>> byFault;
    for (const Problem &problem : problems)
        byFault[problem.fault].push_back(&problem);
    QStringList lines;
    for (auto kind = byFault.cbegin(); kind != byFault.cend(); ++kind) {
        // Five problems of a kind are still listed one by one; a sixth turns them all into a
        // single line.
        if (qsizetype(kind->size()) > kListedMost) {
            lines << summary(kind.key(), qsizetype(kind->size()), kind->front()->path);
            continue;
        }
        for (const Problem *problem : *kind)
            lines << line(*problem);
    }
    for (const QString &problem : std::as_const(lines)) {
        // Both values go into one arg() call, so a "%1" within a path isn't taken for a place
        // marker.
        std::fputs(qPrintable(QStringLiteral("%1: %2\n")
                                  .arg(QString::fromLatin1(glyphora::kInternalName), problem)),
                   stderr);
    }
    return lines;
}

OpenedFiles report(const Gathered &gathered,
                   const std::vector<typeset::FontFamilies::FileFamilies> &files)
{
    OpenedFiles result;
    for (const typeset::FontFamilies::FileFamilies &file : files)
        result.families << file.added;
    result.problems = describe(problemsOf(gathered, files));
    return result;
}

} // namespace

std::optional<QString> localPath(const QUrl &url)
{
    if (!url.isLocalFile())
        return std::nullopt;
    const QString host = url.host();
    if (host.isEmpty())
        return url.toLocalFile();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    QUrl here = url;
    // toLocalFile() would put a host into the path, as in //localhost/tmp/a.ttf, so it is cleared
    // first to give /tmp/a.ttf.
    here.setHost(QString());
    return here.toLocalFile();
}

OpenedFiles openFontFiles(typeset::FontFamilies &families, const QStringList &paths)
{
    const Gathered gathered = gather(paths);
    return report(gathered, families.addFiles(gathered.files));
}

// Filled by the reader thread and used by finish() only after the join, so it needs no lock. The
// shared pointer keeps it alive between the two.
struct FontFileReader::Job {
    Gathered gathered;
    std::shared_ptr<typeset::FontFamilies::FilesRead> read;
};

FontFileReader::FontFileReader(std::shared_ptr<typeset::FontFamilies> families, QObject *parent)
    : QObject(parent), families_(std::move(families))
{
    setObjectName(QStringLiteral("fontFileReader"));
}

FontFileReader::~FontFileReader()
{
    // Set before the join, so that the reading callback answers false from its next call on. The
    // join itself is needed because destroying a joinable std::thread ends the program.
    stopping_ = true;
    if (reader_.joinable())
        reader_.join();
}

void FontFileReader::open(const QStringList &paths)
{
    // Each call adds one batch, which gets its own opened() signal.
    waiting_ << paths;
    // reading() stays true until finish() has joined the thread, even if its work is over. A batch
    // added in that gap is picked up by the startNext() at the end of finish().
    if (!reading())
        startNext();
}

void FontFileReader::startNext()
{
    if (waiting_.isEmpty())
        return;
    const QStringList paths = waiting_.takeFirst();
    auto job = std::make_shared<Job>();
    // The families are listed on this thread only; the reader only reads files.
    reader_ = std::thread([this, job, paths, families = families_] {
        job->gathered = gather(paths);
        const qsizetype total = job->gathered.files.size();
        job->read = families->readFiles(job->gathered.files, [this, total](qsizetype done) {
            // With 250 files this speaks at 100 and 200. The last file is left out, as finish()
            // clears the line soon after.
            if (done % kProgressStep == 0 && done < total) {
                // This callback runs on the reader thread, so the signal is queued to be emitted
                // on the object's own thread.
                QMetaObject::invokeMethod(
                    this,
                    [this, done, total] {
                        emit progressed(tr("Reading the files: %L1 of %L2").arg(done).arg(total));
                    },
                    Qt::QueuedConnection);
            }
            return !stopping_;
        });
        QMetaObject::invokeMethod(
            this, [this, job] { finish(job); }, Qt::QueuedConnection);
    });
}

void FontFileReader::finish(const std::shared_ptr<Job> &job)
{
    // Joined first: startNext() assigns a new thread to reader_, and assigning over a joinable one
    // ends the program.
    reader_.join();
    // The list of families changes here, on the object's own thread, before opened() tells anyone
    // of it.
    const OpenedFiles result = report(job->gathered, families_->addFiles(*job->read));
    emit progressed({});
    emit opened(result);
    startNext();
}

} // namespace windows
