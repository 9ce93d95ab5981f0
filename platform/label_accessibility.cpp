#include "platform/label_accessibility.h"

#include "platform/label.h"
#include "platform/label_host.h"

#include <QWidget>
#include <algorithm>

namespace platform {

namespace {

// One label as assistive technology sees it: static text named by its caption.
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
        if (t == QAccessible::Name)
            return l->caption();
        if (t == QAccessible::Description) {
            if (const QString said = parent_->host()->describe(*l); !said.isEmpty())
                return said;
        }
        // A label with a font of its own shows that face, and a listener cannot see it.
        if (t == QAccessible::Description && l->hasOwnFont())
            return l->fontName();
        return {};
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
        return s;
    }

private:
    const LabelHostAccessible *parent_;
    int index_;
    const Label *label_;
};

QAccessibleInterface *labelHostFactory(const QString &, QObject *object)
{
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

int LabelHostAccessible::childCount() const
{
    const LabelHost *h = host();
    return QAccessibleWidget::childCount() + (h ? int(h->shownPlaces().size()) : 0);
}

QAccessibleInterface *LabelHostAccessible::child(int index) const
{
    const int widgets = QAccessibleWidget::childCount();
    if (index < widgets)
        return index < 0 ? nullptr : QAccessibleWidget::child(index);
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
    if (!label)
        return QAccessibleWidget::indexOfChild(child);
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
