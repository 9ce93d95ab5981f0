#pragma once

#include "platform/control.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QStringList>
#include <QWidget>
#include <vector>

namespace platform {

// A sorted list of names. It shows nothing; the row builder uses it to put the
// font names in order. Equal names are all kept, in the order they came.
class ListBox : public Control<QWidget> {
    Q_OBJECT
public:
    explicit ListBox(LabelHost *container);

    void setSorted(bool sorted) { sorted_ = sorted; }

    void addItem(const QString &item);
    int listCount() const;
    int listIndex() const { return listIndex_; }
    void setListIndex(int index);
    QString list(int index) const;

private:
    struct Entry {
        QString text;
        QCollatorSortKey key;
    };
    void settle() const;

    bool sorted_ = false;
    int listIndex_ = -1;
    QCollator collator_;
    mutable std::vector<Entry> items_;
    // Names not yet merged into place: sorting them all at once on the next read
    // keeps a large catalogue from costing a shift per insertion.
    mutable std::vector<Entry> pending_;
};

} // namespace platform
