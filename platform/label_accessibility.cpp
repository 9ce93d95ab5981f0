#include "platform/label_accessibility.h"

#include "platform/label.h"
#include "platform/label_host.h"

#include <QAccessibleObject>
#include <QWidget>
#include <algorithm>

namespace platform {

namespace {

// One label as assistive technology sees it: static text named by its caption.
// A label that shows a face of its own, as a sample does, is named by that
// face, which a listener cannot see, and described by its text and styles.
// It stands for the label at its index only while that label is still there.
class LabelAccessible : public QAccessibleInterface {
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
        return stillHere ? label_ : nullptr;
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
        if (t == QAccessible::Name)
            return l->hasOwnFont() ? l->fontName() : l->caption();
        if (t != QAccessible::Description)
            return {};
        QStringList said;
        if (l->hasOwnFont()) {
            said << l->caption();
            if (l->fontBold())
                said << QStringLiteral("Bold");
            if (l->fontItalic())
                said << QStringLiteral("Italic");
            if (l->fontUnderline())
                said << QStringLiteral("Underline");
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

    QRect rect() const override
    {
        const Label *l = label();
        const LabelHost *host = parent_->host();
        if (!l || !host)
            return {};
        const QRect onSurface = l->pixelRect().translated(host->contentOrigin());
        return {host->surface()->mapToGlobal(onSurface.topLeft()), onSurface.size()};
    }

    QAccessible::Role role() const override { return QAccessible::StaticText; }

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
        } else if (!host->exposedContent().intersects(l->pixelRect())) {
            s.offscreen = true;
        }
        // The focus rests on a row's sample, which stands for the row.
        const QWidget *surface = host->surface();
        s.focusable = l->hasOwnFont() && surface->focusPolicy() != Qt::NoFocus;
        s.focused = host->focusLabel() == l && surface->hasFocus();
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

QAccessibleInterface *labelHostFactory(const QString &, QObject *object)
{
    if (object && object == QCoreApplication::instance())
        return new ShownWindowsAccessible;
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    const LabelHost *host = dynamic_cast<const LabelHost *>(widget);
    if (!host || host->surface() != widget)
        return nullptr;
    return new LabelHostAccessible(widget);
}

} // namespace

// A window holding labels is still a window to a screen reader, not a filler.
LabelHostAccessible::LabelHostAccessible(QWidget *surface)
    : QAccessibleWidget(surface, surface->isWindow() ? QAccessible::Window : QAccessible::Client)
{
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
    if (h && h->focusLabel() && widget()->hasFocus())
        return labelChild(h->indexOf(*h->focusLabel()));
    return QAccessibleWidget::focusChild();
}

int LabelHostAccessible::childCount() const
{
    const LabelHost *h = host();
    return QAccessibleWidget::childCount() + (h ? int(h->shownPlaces().size()) : 0);
}

QAccessibleInterface *LabelHostAccessible::child(int index) const
{
    const int widgets = QAccessibleWidget::childCount();
    if (index < widgets)
        return index < 0 ? nullptr : widgetChildren()[std::size_t(index)];
    const LabelHost *h = host();
    const std::size_t shown = std::size_t(index - widgets);
    if (!h || shown >= h->shownPlaces().size())
        return nullptr;
    return labelChild(h->shownPlaces()[shown]);
}

QAccessibleInterface *LabelHostAccessible::labelChild(int labelIndex) const
{
    const LabelHost *h = host();
    if (!h || labelIndex >= int(h->labels().size()))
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
    const auto &shown = host()->shownPlaces();
    const auto at = std::lower_bound(shown.begin(), shown.end(), label->index());
    if (at == shown.end() || *at != label->index())
        return -1;
    return QAccessibleWidget::childCount() + int(at - shown.begin());
}

QAccessibleInterface *LabelHostAccessible::childAt(int x, int y) const
{
    const LabelHost *h = host();
    if (!h)
        return nullptr;
    // Child widgets lie over the labels painted on the surface.
    const int widgets = QAccessibleWidget::childCount();
    for (int i = 0; i < widgets; ++i) {
        QAccessibleInterface *c = QAccessibleWidget::child(i);
        if (c && c->isValid() && !c->state().invisible && c->rect().contains(x, y))
            return c;
    }
    const QPoint onSurface = widget()->mapFromGlobal(QPoint(x, y));
    if (!widget()->rect().contains(onSurface))
        return nullptr;
    const auto under = h->labelsIn(QRect(onSurface - h->contentOrigin(), QSize(1, 1)));
    if (under.empty())
        return nullptr;
    // The last one painted is the one on top.
    return labelChild(h->indexOf(*under.back()));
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
