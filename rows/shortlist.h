#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

namespace rows {

// The families the user keeps on a shortlist, one name to a line in a UTF-8
// file, rewritten whole on every change. A name's backslashes and line breaks
// are written as \\, \n and \r, so any name keeps to its line. A file that
// cannot be read or written is said once on standard error and otherwise
// ignored: the list then lasts as long as the program.
class Shortlist {
public:
    // Reads the list kept at `path`; no file is an empty list.
    explicit Shortlist(QString path = defaultPath());

    // shortlist.txt in the program's configuration folder.
    static QString defaultPath();
    const QString &path() const { return path_; }

    bool contains(const QString &family) const { return set_.contains(family); }
    // The families in the order they were added.
    const QStringList &families() const { return families_; }
    // Adds or removes the family, and writes the list when that changed it.
    void set(const QString &family, bool on);

    // Longer lines are not names: a file of them is damaged.
    static constexpr int kLongestName = 1000;
    // The most of a file that is read.
    static constexpr qint64 kLargestFile = 1 << 20;

private:
    void read();
    void write();
    void report(bool &reported, const QString &doing, const QString &reason) const;

    QString path_;
    QStringList families_;
    QSet<QString> set_;
    bool readReported_ = false;
    bool writeReported_ = false;
};

} // namespace rows
