#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>
#include <span>
#include <vector>

class QPainter;
class QWidget;

namespace platform {

class Label;
class LabelPlacer;

// The window or picture box that holds windowless labels and paints them.
class LabelHost {
public:
    explicit LabelHost(QWidget *surface);
    virtual ~LabelHost() = default;
    LabelHost(const LabelHost &) = delete;
    LabelHost &operator=(const LabelHost &) = delete;

    QWidget *surface() const { return surface_; }
    QFont hostFont() const;
    std::span<Label *const> labels() const { return labels_; }
    // The label's place in labels(), or -1 when it is not held here.
    int indexOf(const Label &label) const;
    // The places in labels() of the visible labels, in order: what painting
    // searches and assistive technology is shown. Made again only after a label
    // has been shown or hidden, or the placer's layout changed.
    const std::vector<int> &shownPlaces() const;

    // A host that is a list to assistive technology, named `name`, is heard as
    // items: the shown labels of one line (of one pixel top) are one item, heard
    // through the one that speaks for it, or else the first. Empty makes it a plain host again.
    void setListName(const QString &name) { listName_ = name; }
    const QString &listName() const { return listName_; }
    bool isList() const { return !listName_.isEmpty(); }
    // One line's shown labels, as places in labels(): the first, the last and
    // the one heard.
    struct Item {
        int first;
        int last;
        int speaker;
    };
    // The items of a list, in order; made only when asked.
    const std::vector<Item> &shownItems() const;
    // The item that the label at this place belongs to, or -1.
    int itemOf(int place) const;

    // Where content coordinate (0, 0) lies on the surface: the border, and for a
    // panel that reaches beyond its container, how far it is scrolled.
    virtual QPoint contentOrigin() const { return {}; }
    // The surface area that clips controls placed in it, if it clips them at all.
    virtual std::optional<QRect> clipArea() const { return std::nullopt; }
    // The part of the content that is on screen, in content coordinates.
    QRect exposedContent() const;

    // Labels whose rectangle meets `area`, given in content coordinates, in
    // painting order.
    std::vector<const Label *> labelsIn(const QRect &area) const;
    void paintLabels(QPainter &painter, const QRect &exposedSurfaceRect) const;
    // Puts labels() back in the order of their tops, after labels were loaded
    // among the others, so the search above stays a binary one.
    void sortLabelsByTop();
    // Puts labels() in this order, which must hold each of them once.
    void reorderLabels(std::vector<Label *> order);

    // Hands where the labels are, and which show, to a placer that puts each
    // one in place only when it is painted, hit or asked about; null takes it
    // back. Until it is told otherwise the placer is asked, not the labels.
    void setPlacer(LabelPlacer *placer);
    LabelPlacer *placer() const { return placer_; }
    // The placer's layout changed: the whole surface is painted again.
    void placementChanged();
    // The label at this place in labels(), put in place first.
    const Label &placed(int place) const;

    // Moves and shows labels without repainting anything, as a placer does for
    // what it knows is painted anyway.
    class Placing {
    public:
        explicit Placing(const LabelHost &host) : host_(host), was_(host.placing_)
        {
            host_.placing_ = true;
        }
        ~Placing() { host_.placing_ = was_; }
        Placing(const Placing &) = delete;
        Placing &operator=(const Placing &) = delete;

    private:
        const LabelHost &host_;
        bool was_;
    };

    // What assistive technology is told about a label beyond its caption; empty
    // leaves it to the label.
    void setDescriber(std::function<QString(const Label &)> describer)
    {
        describer_ = std::move(describer);
    }
    QString describe(const Label &label) const
    {
        return describer_ ? describer_(label) : QString();
    }
    // The name a label with a face of its own is heard by, as its reader sees
    // it, where that is not the face's own name; empty leaves it to the label.
    void setNamer(std::function<QString(const Label &)> namer) { namer_ = std::move(namer); }
    QString nameOf(const Label &label) const { return namer_ ? namer_(label) : QString(); }

    // Repaints the label's old and new rectangles where they are on screen.
    void labelChanged(const Label &label, const QRect &oldRect, bool wasVisible);
    // During a batch, a label that is off screen before and after needs nothing;
    // this is asked of every row, so it stays inline.
    bool batchSkips(const QRect &oldRect, bool wasVisible, const QRect &newRect,
                    bool isVisible) const
    {
        return rearranging_ || placing_ ||
               (batchDepth_ && !(wasVisible && onBatchScreen(oldRect)) &&
                !(isVisible && onBatchScreen(newRect)));
    }
    bool batchSkips(const QRect &rect, bool isVisible) const
    {
        return rearranging_ || placing_ || (batchDepth_ && !(isVisible && onBatchScreen(rect)));
    }

    // Holds back repaints while a handler changes many labels, then repaints
    // what changed on screen in one go. Nothing may scroll or resize meanwhile.
    class Batch {
    public:
        explicit Batch(LabelHost &host);
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        LabelHost &host_;
    };

    // Moves, shows and hides many labels at once, as narrowing a list does: the
    // host is repainted whole at the end, if anything changed, instead of the
    // parts each label leaves and takes.
    class Rearrangement {
    public:
        explicit Rearrangement(LabelHost &host);
        ~Rearrangement();
        Rearrangement(const Rearrangement &) = delete;
        Rearrangement &operator=(const Rearrangement &) = delete;

    private:
        LabelHost &host_;
    };

    // Joining, leaving and moving are the label's to start, through its own
    // setters; the key lets only Label make these calls.
    class LabelKey {
        friend class Label;
        LabelKey() = default;
    };
    void addLabel(LabelKey, Label *label);
    void removeLabel(LabelKey, Label *label);
    void beginMove(LabelKey, const Label &label);
    void endMove(LabelKey, const Label &label);
    void visibilityChanged(LabelKey)
    {
        // A placer's labels show as it says, however they are set.
        if (placing_ || placer_)
            return;
        shownPlacesValid_ = false;
        shownItemsValid_ = false;
        rearranged_ = rearranged_ || rearranging_;
    }

    // The key with which the host tells a label where it keeps it.
    class PlaceKey {
        friend class LabelHost;
        PlaceKey() = default;
    };

    // Forgets every label at once, for a window that is closing: removing them
    // one by one would shift the list for each.
    void releaseLabels();

    // The labels the keyboard focus is on, such as a row's tag and sample: the
    // first stands for the focus to assistive technology, and while the surface
    // has focus a frame surrounds both. Null for none; a label that leaves the
    // host takes the focus with it.
    void setFocusLabels(const Label *focus, const Label *partner = nullptr);
    const Label *focusLabel() const { return focusLabels_[0]; }
    // What a screen reader is to hear of the focus at once, such as what a
    // command just did to it: said first of the focus label until the focus moves.
    void setFocusNews(const QString &news) { focusNews_ = news; }
    const QString &focusNews() const { return focusNews_; }
    // Around the focus labels that show, in content coordinates; empty for none.
    QRect focusFrame() const;

    // Counts how often labels are painted, so callers can see what a change cost.
    int paintedLabelCount() const { return paintedLabels_; }

private:
    bool pairDisordered(int index) const;
    void countDisorder();
    bool onBatchScreen(const QRect &r) const
    {
        return r.left() <= batchExposed_.right() && batchExposed_.left() <= r.right() &&
               r.top() <= batchExposed_.bottom() && batchExposed_.top() <= r.bottom();
    }
    int disorderAround(int index) const;

    QWidget *surface_;
    int batchDepth_ = 0;
    bool rearranging_ = false;
    mutable bool placing_ = false;
    LabelPlacer *placer_ = nullptr;
    // Whether a label moved, or was shown or hidden, while rearranging.
    bool rearranged_ = false;
    // Whether one moved: the order of the tops is then counted again at the end.
    bool movedWhileRearranging_ = false;
    QRect batchExposed_;
    QRect batchDirty_;
    std::vector<Label *> labels_;
    // Adjacent pairs whose tops are out of order; while this is zero the labels
    // are sorted by top and painting can binary-search them.
    int disorder_ = 0;
    float tallestLabel_ = 0;
    mutable int paintedLabels_ = 0;
    const Label *focusLabels_[2] = {nullptr, nullptr};
    QString focusNews_;
    mutable std::vector<int> shownPlaces_;
    mutable bool shownPlacesValid_ = false;
    mutable std::vector<Item> shownItems_;
    mutable bool shownItemsValid_ = false;
    QString listName_;
    std::function<QString(const Label &)> describer_;
    std::function<QString(const Label &)> namer_;
};

// Knows where a host's labels belong, as a virtual list does, and puts each in
// place only when asked: a layout change then costs the labels in view, not
// every label of tens of thousands.
class LabelPlacer {
public:
    virtual ~LabelPlacer() = default;
    // The shown labels that meet `area`, in content coordinates, each put in
    // place, in painting order.
    virtual void placeIn(const QRect &area, std::vector<const Label *> &found) = 0;
    // Puts the label at this place in the host's labels() where it belongs.
    virtual void place(int hostPlace) = 0;
    // As the host's own of the same names, from where the placer has the labels.
    virtual void shownPlaces(std::vector<int> &places) = 0;
    virtual void shownItems(std::vector<LabelHost::Item> &items) = 0;
};

} // namespace platform
