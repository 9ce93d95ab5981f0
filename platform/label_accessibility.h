#pragma once

#include <QAccessibleWidget>
#include <unordered_map>
#include <vector>

namespace platform {

class LabelHost;

// What assistive technology sees of a window or picture box: its child widgets
// as Qt exposes them, followed by its windowless labels in the host's order.
// A label's interface is made only when asked for, so a panel of tens of
// thousands of rows costs nothing until someone walks it. Hidden labels and
// widgets are not children: a list narrowed to a few rows reads as those rows.
// A host that is a list has one item for each line of labels.
class LabelHostAccessible : public QAccessibleWidget {
public:
    explicit LabelHostAccessible(QWidget *surface);
    ~LabelHostAccessible() override;

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    // The label the host's focus is on, while the surface has the keyboard focus.
    QAccessibleInterface *focusChild() const override;

    // Null once the surface is going away.
    LabelHost *host() const;
    // How many label interfaces have been made so far.
    int labelInterfaceCount() const { return int(labelChildren_.size()); }

private:
    int shownWidgetCount() const;
    int shownLabelCount() const;
    int shownLabelPlace(std::size_t shown) const;
    int speakerFor(int place) const;
    QAccessibleInterface *labelChild(int labelIndex) const;
    std::vector<QAccessibleInterface *> widgetChildren() const;

    mutable std::unordered_map<int, QAccessible::Id> labelChildren_;
};

// Lets Qt find the interface above for every label host's surface. Cheap to
// call more than once.
void installLabelAccessibility();

} // namespace platform
