#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QFileSystemWatcher;

namespace rows {

// The families the user keeps on a shortlist, one name to a line in a UTF-8
// file. A name's backslashes, line breaks and other control characters are
// written as \\, \n, \r and \uXXXX, so any name keeps to its line and reads
// back as it was. A file that cannot be read or written is said once on
// standard error and otherwise ignored: the list then lasts as long as the
// program.
//
// Several running programs share the file: each change is made to the file as
// it is now, under a lock beside it, and a change made by another shows here.
class Shortlist {
    Q_DECLARE_TR_FUNCTIONS(rows::Shortlist)

public:
    // What the file holds, as standard error names it.
    enum class Kind { Shortlist, Collections, Collection };
    // Reads the list kept at `path`; no file is an empty list. `kind` names the
    // list on standard error, and `longestName` bounds its entries.
    explicit Shortlist(QString path = defaultPath(), Kind kind = Kind::Shortlist,
                       int longestName = kLongestName);
    ~Shortlist();
    Shortlist(const Shortlist &) = delete;
    Shortlist &operator=(const Shortlist &) = delete;

    // shortlist.txt in the program's configuration folder.
    static QString defaultPath();
    const QString &path() const { return path_; }

    bool contains(const QString &family) const { return set_.contains(family); }
    // The families in the order they were added.
    const QStringList &families() const { return families_; }
    // Adds or removes the family, and writes the list when that changed it.
    // A name longer than kLongestName is not kept, and that is said once.
    void set(const QString &family, bool on);
    // Adds every family not kept yet, in one write: an import of thousands of
    // names rewrites the file once, not once a name.
    void add(const QStringList &families);
    // Puts `to` in the place of `from`, in one write; false when `from` is not
    // there or `to` is, or cannot be kept.
    bool replace(const QString &from, const QString &to);

    // Called once the list has changed other than by set() here: by another
    // program writing the file, or by a write here that took in its changes.
    std::function<void()> changed;

    // Longer names are not kept, and longer lines are junk, not names.
    static constexpr int kLongestName = 1000;
    // The most of a file that is read.
    static constexpr qint64 kLargestFile = 1 << 20;

private:
    // The file's lines as read; a line that is no name is kept as it was.
    struct Line {
        QByteArray bytes;
        QString name;
    };
    struct Contents {
        bool read = false;
        std::vector<Line> lines;
        QString fault;
    };
    bool change(const std::function<bool(std::vector<Line> &)> &edit);
    Contents readFile() const;
    void take(const Contents &contents);
    bool write(const std::vector<Line> &lines);
    void watch();
    void onDiskChange();
    enum class Doing { Read, Write, AddTo };
    void report(bool &reported, Doing doing, const QString &reason) const;

    QString path_;
    Kind kind_;
    int longestName_;
    QStringList families_;
    QSet<QString> set_;
    std::unique_ptr<QFileSystemWatcher> watcher_;
    bool readReported_ = false;
    bool writeReported_ = false;
    bool longReported_ = false;
};

} // namespace rows
