#pragma once

#include "rows/row_filter.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace rows {

class Shortlist;

// The user's named collections beyond the shortlist. Each is a line of an
// index file (collections.txt, kept as the shortlist is): a JSON object with
// its name and either the number of the file of its families
// (collections/NUMBER.txt, a shortlist of its own) or, for a smart collection,
// the Show only conditions it re-applies. A line that is not such an object
// is skipped and kept in the file as it was.
class Collections {
    Q_DECLARE_TR_FUNCTIONS(rows::Collections)

public:
    // Reads the index in `folder`, the program's configuration folder.
    explicit Collections(QString folder = defaultFolder());
    ~Collections();
    Collections(const Collections &) = delete;
    Collections &operator=(const Collections &) = delete;

    static QString defaultFolder();
    // What names the shortlist where a collection is named: no collection can
    // have it, as it holds a control character.
    static QString shortlistKey() { return QStringLiteral("\x01shortlist"); }

    struct Entry {
        QString name;
        // The number of the families' file; 0 for a smart collection.
        qint64 id = 0;
        // What a smart collection re-applies.
        Conditions conditions;
        bool smart() const { return id == 0; }
    };
    // In the order they were made.
    const std::vector<Entry> &entries() const { return entries_; }
    const Entry *find(const QString &name) const;

    bool contains(const QString &collection, const QString &family) const;
    // Whether any collection of families holds it.
    bool inAny(const QString &family) const;
    QStringList families(const QString &collection) const;
    void set(const QString &collection, const QString &family, bool on);

    // Each is false, and changes nothing, for a name that is blank, too long,
    // holds control characters or is taken.
    bool create(const QString &name);
    bool createSmart(const QString &name, const Conditions &conditions);
    bool rename(const QString &from, const QString &to);
    void remove(const QString &name);

    // A collection as a file of its own, and read back as a new one named as
    // the file says (or with " 2" and so on added while that is taken). The
    // file is read only up to kLargestImport, and each family checked.
    bool exportTo(const QString &name, const QString &path, QString *error) const;
    std::optional<QString> importFrom(const QString &path, QString *error);
    // Any list of families, such as the shortlist, written as a collection's file.
    static bool exportFamilies(const QString &name, const QStringList &families,
                               const QString &path, QString *error);

    // Called when the index or a collection's families changed on disk.
    std::function<void()> changed;

    static constexpr int kLongestName = 200;
    static constexpr qint64 kLargestImport = 1 << 20;

    // The conditions as data, and read back from data not trusted: an entry
    // unknown or of the wrong type is left out.
    static QJsonObject conditionsToJson(const Conditions &conditions);
    static Conditions conditionsFromJson(const QJsonObject &object);

private:
    void read();
    Shortlist &members(qint64 id) const;
    static bool isName(const QString &name);
    static bool writeJson(const QJsonObject &object, const QString &path, QString *error);
    bool add(const QString &name, const QJsonObject &line);
    QString lineOf(const QString &name) const;

    QString folder_;
    std::unique_ptr<Shortlist> index_;
    std::vector<Entry> entries_;
    // The index line each entry was read from, by name.
    std::map<QString, QString> lines_;
    mutable std::map<qint64, std::unique_ptr<Shortlist>> members_;
    // The families of every collection but the smart ones, once asked for.
    mutable std::optional<QSet<QString>> inAny_;
};

} // namespace rows
