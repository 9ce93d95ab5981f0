#include "platform/label_accessibility.h"

#include "platform/label.h"
#include "platform/label_host.h"
#include "platform/widget_accessibility.h"

#include <QAccessibleObject>
#include <QCoreApplication>
#include <QWidget>
#include <algorithm>
#include <climits>

namespace platform {

namespace {

// One label as assistive technology sees it: static text named by its caption.
// A label that shows a face of its own, as a sample does, is named by that
// face, which a listener cannot see, and described by its text and styles.
// It stands for the label at its index only while that label is still there.
class LabelAccessible : public QAccessibleInterface {
    Q_DECLARE_TR_FUNCTIONS(platform::LabelAccessible)

public:
    LabelAccessible(const LabelHostAccessible *parent, int index, const Label *label)
        : parent_(parent), index_(index), label_(label)
    {
    }

    int index() const { return index_; }
    const LabelHostAccessible *hostInterface() const { return parent_; }

    // The label, or null once the host no longer holds it at this index.
    const Label *label() const
    {
        const LabelHost *host = parent_->host();
        if (!host)
            return nullptr;
        const auto labels = host->labels();
        const bool stillHere = index_ < int(labels.size()) && labels[std::size_t(index_)] == label_;
        // Its host may keep it out of place until it is asked about.
        return stillHere ? &host->placed(index_) : nullptr;
    }

    bool isValid() const override { return label() != nullptr; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return parent_->window(); }

    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        return const_cast<LabelHostAccessible *>(parent_);
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        const Label *l = label();
        if (!l)
            return {};
        const LabelHost *host = parent_->host();
        if (t == QAccessible::Name && !l->hasOwnFont())
            return l->caption();
        if (t == QAccessible::Name) {
            const QString named = host ? host->nameOf(*l) : QString();
            return named.isEmpty() ? l->fontName() : named;
        }
        if (t != QAccessible::Description)
            return {};
        QStringList said;
        if (host && host->focusLabel() == l)
            said << host->focusNews();
        if (l->hasOwnFont()) {
            said << l->caption();
            if (l->fontBold())
                said << tr("Bold");
            if (l->fontItalic())
                said << tr("Italic");
            if (l->fontUnderline())
                said << tr("Underline");
        } else if (l->painter()) {
            // Such as a mark the painter draws beside the name.
            said << l->painter()->description(l->caption());
        }
        if (host)
            said << host->describe(*l);
        said.removeAll(QString());
        return said.join(QStringLiteral(", "));
    }
    void setText(QAccessible::Text, const QString &) override {}

    // In the host's content coordinates.
    QRect contentRect() const
    {
        const Label *l = label();
        const LabelHost *host = parent_->host();
        if (!l || !host)
            return {};
        QRect content = l->pixelRect();
        // An item covers its whole line, such as a row's tag and sample.
        if (const int item = host->isList() ? host->itemOf(index_) : -1; item >= 0) {
            const LabelHost::Item &line = host->shownItems()[std::size_t(item)];
            for (int place = line.first; place <= line.last; ++place) {
                const Label *part = &host->placed(place);
                if (part->isVisible())
                    content |= part->pixelRect();
            }
        }
        return content;
    }

    QRect rect() const override
    {
        const LabelHost *host = parent_->host();
        if (!label() || !host)
            return {};
        const QRect onSurface = contentRect().translated(host->contentOrigin());
        return {host->surface()->mapToGlobal(onSurface.topLeft()), onSurface.size()};
    }

    QAccessible::Role role() const override
    {
        const LabelHost *host = parent_->host();
        return host && host->isList() ? QAccessible::ListItem : QAccessible::StaticText;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        const Label *l = label();
        const LabelHost *host = parent_->host();
        if (!l || !host) {
            s.invalid = true;
            return s;
        }
        if (!l->isVisible() || !host->surface()->isVisible()) {
            s.invisible = true;
            s.offscreen = true;
        } else if (!host->exposedContent().intersects(contentRect())) {
            s.offscreen = true;
        }
        // The focus rests on a row's sample, which stands for the row.
        const QWidget *surface = host->surface();
        s.focusable = (host->isList() || l->hasOwnFont()) && surface->focusPolicy() != Qt::NoFocus;
        const Label *focus = host->focusLabel();
        const int item = host->isList() && focus ? host->itemOf(index_) : -1;
        const bool onFocus =
            focus == l || (item >= 0 && host->itemOf(host->indexOf(*focus)) == item);
        s.focused = onFocus && surface->hasFocus();
        return s;
    }

private:
    const LabelHostAccessible *parent_;
    int index_;
    const Label *label_;
};

// The application as assistive technology sees it: only the windows that show.
// A window that has been shown once and hidden again, such as a splash screen,
// would otherwise stay among them for good.
class ShownWindowsAccessible : public QAccessibleApplication {
public:
    int childCount() const override { return int(shownWindows().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const auto shown = shownWindows();
        return index >= 0 && index < int(shown.size()) ? shown[std::size_t(index)] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const auto shown = shownWindows();
        const auto at = std::find(shown.begin(), shown.end(), child);
        return at == shown.end() ? -1 : int(at - shown.begin());
    }

private:
    std::vector<QAccessibleInterface *> shownWindows() const
    {
        std::vector<QAccessibleInterface *> shown;
        for (int i = 0; i < QAccessibleApplication::childCount(); ++i) {
            QAccessibleInterface *window = QAccessibleApplication::child(i);
            if (window && !window->state().invisible)
                shown.push_back(window);
        }
        return shown;
    }
};

QAccessibleInterface *labelHostFactory(const QString &className, QObject *object)
{
    if (object && object == QCoreApplication::instance())
        return new ShownWindowsAccessible;
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    const LabelHost *host = dynamic_cast<const LabelHost *>(widget);
    if (!host || host->surface() != widget)
        return widgetAccessible(className, object);
    return new LabelHostAccessible(widget);
}

} // namespace

// A window holding labels is still a window to a screen reader, not a filler.
LabelHostAccessible::LabelHostAccessible(QWidget *surface)
    : QAccessibleWidget(surface, surface->isWindow() ? QAccessible::Window : QAccessible::Client)
{
}

QAccessible::Role LabelHostAccessible::role() const
{
    const LabelHost *h = host();
    return h && h->isList() ? QAccessible::List : QAccessibleWidget::role();
}

QString LabelHostAccessible::text(QAccessible::Text t) const
{
    const LabelHost *h = host();
    if (t == QAccessible::Name && h && h->isList() && widget()->accessibleName().isEmpty())
        return h->listName();
    return QAccessibleWidget::text(t);
}

int LabelHostAccessible::shownLabelCount() const
{
    const LabelHost *h = host();
    if (!h)
        return 0;
    return int(h->isList() ? h->shownItems().size() : h->shownPlaces().size());
}

int LabelHostAccessible::shownLabelPlace(std::size_t shown) const
{
    const LabelHost *h = host();
    if (h->isList())
        return h->shownItems()[shown].speaker;
    return h->shownPlaces()[shown];
}

// The label that stands for the one at `place`: in a list, its item's.
int LabelHostAccessible::speakerFor(int place) const
{
    const LabelHost *h = host();
    if (!h || !h->isList())
        return place;
    const int item = h->itemOf(place);
    return item < 0 ? -1 : h->shownItems()[std::size_t(item)].speaker;
}

LabelHostAccessible::~LabelHostAccessible()
{
    for (const auto &[index, id] : labelChildren_)
        QAccessible::deleteAccessibleInterface(id);
}

LabelHost *LabelHostAccessible::host() const
{
    // While the surface is being destroyed it is no longer a host.
    QWidget *surface = widget();
    return surface ? dynamic_cast<LabelHost *>(surface) : nullptr;
}

// Child widgets are made in no particular order; they are read out as they
// stand on the screen, line by line, each line from the leading edge.
std::vector<QAccessibleInterface *> LabelHostAccessible::widgetChildren() const
{
    struct Placed {
        QAccessibleInterface *child;
        QRect rect;
        int line;
    };
    std::vector<Placed> children;
    for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
        QAccessibleInterface *child = QAccessibleWidget::child(i);
        // A strip put away, such as find or a note, is not there for a listener.
        const auto *childWidget = child ? qobject_cast<const QWidget *>(child->object()) : nullptr;
        if (childWidget && childWidget->isHidden())
            continue;
        children.push_back({child, child ? child->rect() : QRect(), 0});
    }
    std::stable_sort(children.begin(), children.end(),
                     [](const Placed &a, const Placed &b) { return a.rect.top() < b.rect.top(); });
    // A control joins a line while its top is level with the line's first
    // control, which is the highest: so a column of buttons at the end of a
    // line of fields is read after them.
    for (std::size_t i = 1, first = 0; i < children.size(); ++i) {
        if (children[i].rect.top() > children[first].rect.bottom())
            first = i;
        children[i].line = int(first);
    }
    const bool rightToLeft = widget()->layoutDirection() == Qt::RightToLeft;
    std::stable_sort(
        children.begin(), children.end(), [rightToLeft](const Placed &a, const Placed &b) {
            if (a.line != b.line)
                return a.line < b.line;
            return rightToLeft ? a.rect.right() > b.rect.right() : a.rect.left() < b.rect.left();
        });
    std::vector<QAccessibleInterface *> ordered;
    for (const Placed &placed : children)
        ordered.push_back(placed.child);
    return ordered;
}

QAccessibleInterface *LabelHostAccessible::focusChild() const
{
    const LabelHost *h = host();
    if (h && h->focusLabel() && widget()->hasFocus()) {
        if (const int place = speakerFor(h->indexOf(*h->focusLabel())); place >= 0)
            return labelChild(place);
    }
    return QAccessibleWidget::focusChild();
}

// Counted without placing them, since each label child is found past them.
int LabelHostAccessible::shownWidgetCount() const
{
    int shown = 0;
    for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
        QAccessibleInterface *child = QAccessibleWidget::child(i);
        const auto *childWidget = child ? qobject_cast<const QWidget *>(child->object()) : nullptr;
        shown += int(!childWidget || !childWidget->isHidden());
    }
    return shown;
}

int LabelHostAccessible::childCount() const
{
    return shownWidgetCount() + shownLabelCount();
}

QAccessibleInterface *LabelHostAccessible::child(int index) const
{
    if (index < 0)
        return nullptr;
    const int widgets = shownWidgetCount();
    if (index < widgets)
        return widgetChildren()[std::size_t(index)];
    const int shown = index - widgets;
    if (!host() || shown >= shownLabelCount())
        return nullptr;
    return labelChild(shownLabelPlace(std::size_t(shown)));
}

QAccessibleInterface *LabelHostAccessible::labelChild(int labelIndex) const
{
    const LabelHost *h = host();
    if (!h || labelIndex < 0 || labelIndex >= int(h->labels().size()))
        return nullptr;
    const auto cached = labelChildren_.find(labelIndex);
    if (cached != labelChildren_.end()) {
        QAccessibleInterface *known = QAccessible::accessibleInterface(cached->second);
        if (known && known->isValid())
            return known;
        // Another label has taken this place: the old interface goes, a new one stands for it.
        QAccessible::deleteAccessibleInterface(cached->second);
        labelChildren_.erase(cached);
    }
    auto *made = new LabelAccessible(this, labelIndex, h->labels()[std::size_t(labelIndex)]);
    labelChildren_[labelIndex] = QAccessible::registerAccessibleInterface(made);
    return made;
}

int LabelHostAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    const auto *label = dynamic_cast<const LabelAccessible *>(child);
    if (!label) {
        const auto children = widgetChildren();
        const auto at = std::find(children.begin(), children.end(), child);
        return at == children.end() ? -1 : int(at - children.begin());
    }
    if (label->hostInterface() != this || !label->isValid())
        return -1;
    const LabelHost *h = host();
    const int widgets = shownWidgetCount();
    if (h->isList()) {
        const int item = h->itemOf(label->index());
        if (item < 0 || h->shownItems()[std::size_t(item)].speaker != label->index())
            return -1;
        return widgets + item;
    }
    const auto &shown = h->shownPlaces();
    const auto at = std::lower_bound(shown.begin(), shown.end(), label->index());
    if (at == shown.end() || *at != label->index())
        return -1;
    return widgets + int(at - shown.begin());
}

QAccessibleInterface *LabelHostAccessible::childAt(int x, int y) const
{
    const LabelHost *h = host();
    if (!h)
        return nullptr;
    // Child widgets lie over the labels painted on the surface.
    for (QAccessibleInterface *c : widgetChildren()) {
        if (c && c->isValid() && !c->state().invisible && c->rect().contains(x, y))
            return c;
    }
    const QPoint onSurface = widget()->mapFromGlobal(QPoint(x, y));
    if (!widget()->rect().contains(onSurface))
        return nullptr;
    const QPoint content = onSurface - h->contentOrigin();
    const auto under = h->labelsIn(QRect(content, QSize(1, 1)));
    // Between the labels of an item, such as a row's tag and sample, is still the item.
    if (under.empty() && h->isList()) {
        for (const Label *onLine : h->labelsIn(QRect(INT_MIN / 2, content.y(), INT_MAX, 1))) {
            QAccessibleInterface *item = labelChild(speakerFor(h->indexOf(*onLine)));
            if (item && item->rect().contains(x, y))
                return item;
        }
    }
    if (under.empty())
        return nullptr;
    // The last one painted is the one on top.
    return labelChild(speakerFor(h->indexOf(*under.back())));
}

void installLabelAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(labelHostFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace platform
