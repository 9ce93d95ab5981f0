#pragma once

#include <QCollator>
#include <QCollatorSortKey>
#include <QList>
#include <QObject>
#include <QString>
#include <vector>

namespace model {

// Names a family's row for as long as the program runs, wherever sorting puts it.
using RowId = int;

// The families that have rows, in alphabetical order, letter case ignored.
// Equal names are all kept, in the order they came. Ids are given in the order
// families arrive: the installed ones first, in sorted order, then each family
// added from a file.
class FontList : public QObject {
    Q_OBJECT
public:
    struct Family {
        RowId id;
        QString name;
        // The file it was read from; empty when it is installed.
        QString file;
    };

    explicit FontList(QObject *parent = nullptr);

    // The installed families, in any order.
    void setInstalled(const QStringList &names);
    // Families read from files, each put at its sorted place.
    void add(const QList<Family> &families);

    int count() const { return int(families_.size()); }
    const Family &at(int place) const { return families_[std::size_t(place)].family; }
    // The place of the family with this id, or -1.
    int placeOf(RowId id) const;

signals:
    // The places, in ascending order, that the families just added took.
    void added(const QList<int> &places);

private:
    struct Entry {
        Family family;
        QCollatorSortKey key;
    };
    Entry entry(RowId id, const QString &name, const QString &file) const;

    QCollator collator_;
    std::vector<Entry> families_;
    RowId nextId_ = 0;
};

} // namespace model
