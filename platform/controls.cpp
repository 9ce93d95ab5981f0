/*
 * Turns a table of control descriptions into widgets, labels and dialogs that are then looked up
 * by name. Building runs in table order, so a picture box has to be listed before whatever names
 * it as container; the tab order is chained once everything exists. Widgets and single labels each
 * leave a closure in placements_, and placeAcross replays these to lay the window out again for
 * its current direction. A failed lookup throws PlatformError.
 */
#include "platform/controls.h"

#include "platform/check_box.h"
#include "platform/color_dialog.h"
#include "platform/command_button.h"
#include "platform/list_box.h"
#include "platform/picture_box.h"
#include "platform/text_box.h"
#include "platform/v_scroll_bar.h"

#include <QCoreApplication>
#include <algorithm>
#include <functional>
#include <vector>

namespace platform {

namespace {

QFont describedFont(const FontDescription &description)
{
    QFont font;
    font.setFamilies({QString::fromUtf8(description.face)});
    font.setPointSize(description.pointSize);
    font.setWeight(QFont::Weight(description.weight));
    // A face named in a description is shown alone, never patched from other fonts.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

template <class W>
W *placed(W *control, const ControlDescription &d, std::vector<std::function<void()>> &placements)
{
    control->setObjectName(QString::fromUtf8(d.name));
    control->setTwipGeometry(d.geometry);
    control->setVisibleSetting(d.visible);
    // Feeding the control its own geometry back is enough: the stored twips are never mirrored,
    // and the pixel place is worked out afresh from them, so repeated replays do not drift. The
    // closure holds a bare pointer and may run only while the widget lives.
    placements.push_back([control] { control->setTwipGeometry(control->twipGeometry()); });
    return control;
}

// A label has no widget to mirror itself: right to left, its place is mirrored
// within its container's inside here.
TwipRect across(const TwipRect &place, const LabelHost &container)
{
    const QWidget *surface = container.surface();
    if (surface->layoutDirection() != Qt::RightToLeft)
        return place;
    // The content origin is taken off both sides, since a label's place is measured inside the
    // border.
    const float inside = pixelsToTwips(surface->width() - 2 * container.contentOrigin().x());
    TwipRect mirrored = place;
    // With 3000 twips inside, a label at left 200 and 800 wide moves to 3000 - 200 - 800 = 2000,
    // which leaves the same 200 free at the right edge.
    mirrored.left = inside - place.left - place.width;
    return mirrored;
}

// Its text keeps to the side the window reads from.
Qt::Alignment alignedAcross(const ControlDescription &d, const LabelHost &container)
{
    if (d.centred)
        return Qt::AlignHCenter;
    return container.surface()->layoutDirection() == Qt::RightToLeft ? Qt::AlignRight
                                                                     : Qt::AlignLeft;
}

} // namespace

Controls::Controls() = default;

// The hosts are bare pointers and are called here, so the window and its picture boxes must still
// exist when this runs.
Controls::~Controls()
{
    // Labels go before the widgets that paint them.
    for (LabelHost *host : hosts_)
        host->releaseLabels();
    labels_.clear();
    labelArrays_.clear();
}

void Controls::build(LabelHost &window, std::span<const ControlDescription> description)
{
    hosts_.push_back(&window);
    for (const ControlDescription &d : description)
        add(window, d);

    std::vector<std::pair<int, QWidget *>> focusOrder;
    for (const ControlDescription &d : description) {
        const auto it = widgets_.find(QString::fromUtf8(d.name));
        // Labels and dialogs are not in widgets_ and so drop out here, as do hidden controls and
        // those that Tab does not reach.
        if (it != widgets_.end() && d.visible && (it->second->focusPolicy() & Qt::TabFocus))
            focusOrder.emplace_back(d.tabIndex, it->second);
    }
    // Only the tab index is compared and the sort is not stable, so controls that share an index
    // come out in no fixed order.
    std::sort(focusOrder.begin(), focusOrder.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    // Links each control to the one before it: indexes 2, 0, 1 sort to 0, 1, 2 and give the links
    // 0 to 1 and 1 to 2. With fewer than two controls nothing is linked.
    for (std::size_t i = 1; i < focusOrder.size(); ++i)
        QWidget::setTabOrder(focusOrder[i - 1].second, focusOrder[i].second);
}

void Controls::add(LabelHost &window, const ControlDescription &d)
{
    const QString name = QString::fromUtf8(d.name);
    // Throws when the named box has not been built yet or is not a picture box.
    LabelHost *container =
        d.container ? static_cast<LabelHost *>(widget<PictureBox>(QString::fromUtf8(d.container)))
                    : &window;
    // A window's captions are translated in the window's own context.
    const QString caption =
        d.caption
            ? QCoreApplication::translate(window.surface()->metaObject()->className(), d.caption)
            : QString();

    switch (d.kind) {
    case ControlKind::CommandButton:
        widgets_[name] = placed(new CommandButton(container), d, placements_);
        static_cast<CommandButton *>(widgets_[name])->setCaption(caption);
        break;
    case ControlKind::CheckBox:
        widgets_[name] = placed(new CheckBox(container), d, placements_);
        static_cast<CheckBox *>(widgets_[name])->setCaption(caption);
        break;
    case ControlKind::TextBox: {
        auto *box = new TextBox(container);
        box->setText(caption);
        widgets_[name] = placed(box, d, placements_);
        break;
    }
    case ControlKind::VScrollBar: {
        auto *bar = new VScrollBar(container);
        bar->setRange(0, d.max);
        bar->setSingleStep(1);
        bar->setPageStep(1);
        bar->setFocusPolicy(Qt::StrongFocus);
        widgets_[name] = placed(bar, d, placements_);
        break;
    }
    case ControlKind::PictureBox: {
        auto *box = new PictureBox(container);
        // Registered as a host so that the destructor can make it let go of its labels before they
        // are destroyed.
        hosts_.push_back(box);
        box->setBorder(d.border);
        if (d.backColor)
            box->setBackColor(*d.backColor);
        if (d.foreColor)
            box->setForeColor(*d.foreColor);
        widgets_[name] = placed(box, d, placements_);
        break;
    }
    case ControlKind::ListBox: {
        auto *list = new ListBox(container);
        list->setSorted(d.sorted);
        widgets_[name] = placed(list, d, placements_);
        break;
    }
    case ControlKind::ColorDialog:
        // A dialog has no place in the window, so it gets no geometry, no placement closure and no
        // tab stop.
        dialogs_[name] = std::make_unique<ColorDialog>();
        break;
    case ControlKind::Label: {
        auto label = std::make_unique<Label>();
        label->setName(name);
        // A template's copies are placed by whoever loads them.
        label->setTwipGeometry(d.index >= 0 ? d.geometry : across(d.geometry, *container));
        label->setCaption(caption);
        label->setVisible(d.visible);
        if (d.backColor)
            label->setBackColor(*d.backColor);
        if (d.foreColor)
            label->setForeColor(*d.foreColor);
        label->setOpaque(!d.transparent);
        label->setAlignment(d.index >= 0
                                ? Qt::Alignment(d.centred ? Qt::AlignHCenter : Qt::AlignLeft)
                                : alignedAcross(d, *container));
        if (d.font)
            label->setFont(describedFont(*d.font));
        label->setContainer(container);
        // Unlike a widget, a label stores its place already mirrored, so replaying that would flip
        // it back. The closure therefore copies the description and starts from its unmirrored
        // geometry each time. The label pointer stays good after the move into labels_, because
        // only the ownership moves.
        if (d.index < 0) {
            placements_.push_back([placed = label.get(), container, d] {
                placed->setTwipGeometry(across(d.geometry, *container));
                placed->setAlignment(alignedAcross(d, *container));
            });
        }
        // Any index from 0 up marks an array, and the label becomes its element 0 whatever the
        // number; a negative index means a single label.
        if (d.index >= 0)
            labelArrays_[name] = std::make_unique<ControlArray<Label>>(std::move(label));
        else
            labels_[name] = std::move(label);
        break;
    }
    }
}

// Array labels have no closure here, so whoever loaded the copies has to place them again after a
// change of direction.
void Controls::placeAcross()
{
    for (const std::function<void()> &place : placements_)
        place();
}

// Gives null for an unknown name; widget() turns that and a control of the wrong type into the
// same exception.
QWidget *Controls::findWidget(const QString &name) const
{
    const auto it = widgets_.find(name);
    return it == widgets_.end() ? nullptr : it->second;
}

// Finds single labels only: the name of a control array throws here and has to go through
// labelArray.
Label &Controls::label(const QString &name) const
{
    const auto it = labels_.find(name);
    if (it == labels_.end())
        throw PlatformError("no such label: " + name.toStdString());
    return *it->second;
}

ControlArray<Label> &Controls::labelArray(const QString &name) const
{
    const auto it = labelArrays_.find(name);
    if (it == labelArrays_.end())
        throw PlatformError("no such control array: " + name.toStdString());
    return *it->second;
}

ColorDialog &Controls::colorDialog(const QString &name) const
{
    const auto it = dialogs_.find(name);
    if (it == dialogs_.end())
        throw PlatformError("no such dialog: " + name.toStdString());
    return *it->second;
}

} // namespace platform
