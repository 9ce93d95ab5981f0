#include "platform/widget_accessibility.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <algorithm>
#include <vector>

namespace platform {

namespace {

bool isShown(QAccessibleInterface *child)
{
    const auto *widget = child ? qobject_cast<const QWidget *>(child->object()) : nullptr;
    return !widget || !widget->isHidden();
}

// A plain container or window: its children that are put away are not there.
class ShownChildrenAccessible : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    int childCount() const override { return int(shownChildren().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const auto shown = shownChildren();
        return index >= 0 && index < int(shown.size()) ? shown[std::size_t(index)] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const auto shown = shownChildren();
        const auto at = std::find(shown.begin(), shown.end(), child);
        return at == shown.end() ? -1 : int(at - shown.begin());
    }

private:
    std::vector<QAccessibleInterface *> shownChildren() const
    {
        std::vector<QAccessibleInterface *> shown;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface *child = QAccessibleWidget::child(i);
            if (isShown(child))
                shown.push_back(child);
        }
        return shown;
    }
};

// On Linux Qt names a combo box by its current text, so a listener hears
// "Latin" where the box is "Script": here the caption names it and the
// choice is its value.
class CaptionedComboBoxAccessible : public QAccessibleWidget {
public:
    explicit CaptionedComboBoxAccessible(QComboBox *box)
        : QAccessibleWidget(box, QAccessible::ComboBox)
    {
    }

    QComboBox *box() const { return static_cast<QComboBox *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return box()->currentText();
        if (t == QAccessible::Name)
            return box()->accessibleName();
        return QAccessibleWidget::text(t);
    }

    // The list it drops down, as Qt's own combo box has it.
    int childCount() const override { return box()->view() ? 1 : 0; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 && box()->view() ? QAccessible::queryAccessibleInterface(box()->view())
                                           : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return box()->view() && child && child->object() == box()->view() ? 0 : -1;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = box()->view() && box()->view()->isVisible();
        return s;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        if (action == showMenuAction() || action == pressAction())
            box()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }
};

class WordedSliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit WordedSliderAccessible(WordedSlider *slider)
        : QAccessibleWidget(slider, QAccessible::Slider)
    {
    }

    WordedSlider *slider() const { return static_cast<WordedSlider *>(widget()); }

    // The words are its value, and its description too: Qt on Linux sends a
    // screen reader a slider's number alone, never the text of its value.
    QString text(QAccessible::Text t) const override
    {
        const QString words = slider()->valueText();
        if (t == QAccessible::Value)
            return words.isEmpty() ? QString::number(slider()->value()) : words;
        if (t == QAccessible::Description && slider()->accessibleDescription().isEmpty())
            return words;
        return QAccessibleWidget::text(t);
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QVariant currentValue() const override { return slider()->value(); }
    void setCurrentValue(const QVariant &value) override { slider()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return slider()->maximum(); }
    QVariant minimumValue() const override { return slider()->minimum(); }
    QVariant minimumStepSize() const override { return slider()->singleStep(); }
};

} // namespace

void WordedSlider::setValueText(const QString &text)
{
    if (text == valueText_)
        return;
    valueText_ = text;
    QAccessibleValueChangeEvent event(this, value());
    QAccessible::updateAccessibility(&event);
    QAccessibleEvent described(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
}

QString WordedSlider::valueText() const
{
    return valueText_;
}

QAccessibleInterface *widgetAccessible(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (auto *slider = qobject_cast<WordedSlider *>(widget))
        return new WordedSliderAccessible(slider);
    if (auto *box = qobject_cast<QComboBox *>(widget);
        box && className == QLatin1String("QComboBox") && !box->isEditable() &&
        !box->accessibleName().isEmpty())
        return new CaptionedComboBoxAccessible(box);
    // Only what Qt would show as a plain widget or frame comes this far up.
    const bool plain = className == QLatin1String("QWidget");
    if (!plain && className != QLatin1String("QFrame"))
        return nullptr;
    // A tool window such as Type Settings is a dialog to a screen reader, not a filler.
    const Qt::WindowType type = widget->isWindow() ? widget->windowType() : Qt::Widget;
    if (type == Qt::Tool || type == Qt::Dialog)
        return new ShownChildrenAccessible(widget, QAccessible::Dialog);
    if (type == Qt::Window)
        return new ShownChildrenAccessible(widget, QAccessible::Window);
    return new ShownChildrenAccessible(widget, plain ? QAccessible::Client : QAccessible::Border);
}

} // namespace platform
