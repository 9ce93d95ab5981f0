/*
 * Builds the tool window that sets the size, axes and features of the samples, and turns the state
 * of its controls into a TypeSettings. The controls hold the values; what a slider cannot tell,
 * whether its axis has been set or merely rests, is kept in its AxisRow. A user's change ends in
 * sizeChanged, which carries the points, or in settingsChanged, which carries nothing, so a
 * listener reads settings() back. Changes made by the program block the signals on the way, and
 * the caller decides what to announce. setFacesInView() alters how values are worded, not what
 * settings() returns.
 */
#include "samples/type_panel.h"

#include "model/sample_state.h"
#include "platform/label_accessibility.h"
#include "platform/widget_accessibility.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

namespace samples {

namespace {

constexpr int kMinimumSize = int(model::SampleState::kSmallestSize);
constexpr int kMaximumSize = int(model::SampleState::kLargestSize);
constexpr int kStartSize = int(model::SampleState::kStartupSize);
constexpr int kStylisticSets = 20;

// The registered ranges of the OpenType axes; `rest` is where a slider sits
// while its axis is left to each face.
struct AxisRange {
    typeset::Tag tag;
    int minimum;
    int maximum;
    int rest;
    int pageStep;
};
constexpr std::array kAxisRanges{
    AxisRange{typeset::makeTag("wght"), 1, 1000, 400, 100},
    AxisRange{typeset::makeTag("wdth"), 50, 200, 100, 10},
    AxisRange{typeset::makeTag("slnt"), -90, 90, 0, 10},
    AxisRange{typeset::makeTag("opsz"), 6, 144, 12, 10},
    AxisRange{typeset::makeTag("ital"), 0, 1, 0, 1},
};

// The search result is dereferenced unchecked, so a tag in typeset::axisNames() must have its
// entry in kAxisRanges: an axis added there needs a range here too.
const AxisRange &rangeOf(typeset::Tag tag)
{
    return *std::find_if(kAxisRanges.begin(), kAxisRanges.end(),
                         [tag](const AxisRange &range) { return range.tag == tag; });
}

// 'ss01' to 'ss20': the set's number is the last two bytes, in digits.
typeset::Tag stylisticSetTag(int set)
{
    // Set 12 adds 1 to the third byte and 2 to the fourth, which turns the two '0' characters into
    // '1' and '2'. This holds for two digits, up to 99.
    return typeset::makeTag("ss00") + typeset::Tag(set / 10) * 0x100 + typeset::Tag(set % 10);
}

QLabel *caption(const QString &text, QWidget *buddy, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setBuddy(buddy);
    return label;
}

QString defaultText()
{
    return TypePanel::tr("Default");
}

} // namespace

TypePanel::TypePanel(QWidget *window) : QWidget(window, Qt::Tool)
{
    setObjectName(QStringLiteral("typePanel"));
    // Its captions name its combo box and its sliders say "Default" only
    // through the program's own accessible interfaces.
    platform::installLabelAccessibility();
    setWindowTitle(tr("Type Settings"));

    // Made in the order Tab visits them, which is the order they are shown.
    auto *grid = new QGridLayout;
    const QString sizeName = tr("Size");
    sizeSlider_ = new QSlider(Qt::Horizontal, this);
    sizeSlider_->setObjectName(QStringLiteral("sizeSlider"));
    sizeSlider_->setAccessibleName(sizeName);
    sizeBox_ = new QSpinBox(this);
    sizeBox_->setObjectName(QStringLiteral("sizeBox"));
    sizeBox_->setAccessibleName(sizeName);
    sizeBox_->setSuffix(tr(" pt"));
    sizeSlider_->setRange(kMinimumSize, kMaximumSize);
    sizeSlider_->setValue(kStartSize);
    sizeBox_->setRange(kMinimumSize, kMaximumSize);
    sizeBox_->setValue(kStartSize);
    // Each follows the other; the box's change is the one that is told, once.
    connect(sizeSlider_, &QSlider::valueChanged, sizeBox_, &QSpinBox::setValue);
    // The loop between the two ends by itself, because setting a value already held emits nothing:
    // the slider at 30 sets the box to 30, which finds the slider at 30.
    connect(sizeBox_, &QSpinBox::valueChanged, sizeSlider_, &QSlider::setValue);
    connect(sizeBox_, &QSpinBox::valueChanged, this,
            [this](int points) { emit sizeChanged(points); });
    grid->addWidget(caption(sizeName, sizeSlider_, this), 0, 0);
    grid->addWidget(sizeSlider_, 0, 1);
    grid->addWidget(sizeBox_, 0, 2, 1, 2);

    // Wide enough for any value, so the sliders keep their length as they move.
    const QFontMetrics metrics = fontMetrics();
    const int valueWidth =
        std::max({metrics.horizontalAdvance(defaultText()),
                  metrics.horizontalAdvance(tr("Held at %1").arg(QLocale().toString(1000.5))),
                  metrics.horizontalAdvance(tr("%1, some held").arg(1000))});
    axes_.reserve(typeset::axisNames().size());
    for (const typeset::SettingName &name : typeset::axisNames()) {
        const AxisRange &range = rangeOf(name.tag);
        const QString code = typeset::tagText(name.tag);
        const QString axisName = typeset::shownName(name);
        auto *slider = new platform::WordedSlider(Qt::Horizontal, this);
        slider->setObjectName(code + QLatin1String("Slider"));
        slider->setValueText(defaultText());
        slider->setAccessibleName(axisName);
        slider->setRange(range.minimum, range.maximum);
        slider->setPageStep(range.pageStep);
        // Set before valueChanged is connected below; otherwise moveAxis() would run and count the
        // axis as set from the start.
        slider->setValue(range.rest);
        auto *value = new QLabel(defaultText(), this);
        value->setObjectName(code + QLatin1String("Value"));
        value->setTextFormat(Qt::PlainText);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setMinimumWidth(valueWidth);
        auto *putBack = new QPushButton(defaultText(), this);
        putBack->setObjectName(code + QLatin1String("Default"));
        putBack->setAccessibleName(tr("%1: Default").arg(axisName));

        // The lambdas keep an index, not a reference, which would dangle if the vector's storage
        // moved.
        const std::size_t index = axes_.size();
        axes_.push_back(AxisRow{name.tag, range.rest, slider, value});
        connect(slider, &QSlider::valueChanged, this, [this, index] { moveAxis(axes_[index]); });
        connect(putBack, &QPushButton::clicked, this, [this, index] {
            // putAxisBack() keeps the slider silent, so the change is announced here, even when
            // the axis was already at its default.
            putAxisBack(axes_[index]);
            emit settingsChanged();
        });
        const int row = grid->rowCount();
        grid->addWidget(caption(axisName, slider, this), row, 0);
        grid->addWidget(slider, row, 1);
        grid->addWidget(value, row, 2);
        grid->addWidget(putBack, row, 3);
    }
    grid->setColumnStretch(1, 1);

    auto *features = new QGroupBox(tr("Features"), this);
    auto *featureGrid = new QGridLayout(features);
    // Rounded up, so the left column takes the odd one: 7 features give 4 a column, and index 5
    // lands in row 1 of the second column.
    const int perColumn = int(typeset::featureNames().size() + 1) / 2;
    for (const typeset::SettingName &name : typeset::featureNames()) {
        const QString text = typeset::describe(name.tag);
        auto *box = new QCheckBox(text, features);
        box->setObjectName(typeset::tagText(name.tag) + QLatin1String("Box"));
        box->setAccessibleName(text);
        box->setChecked(name.onByDefault);
        connect(box, &QCheckBox::toggled, this, &TypePanel::settingsChanged);
        const int index = int(features_.size());
        featureGrid->addWidget(box, index % perColumn, index / perColumn);
        features_.push_back(FeatureBox{name.tag, name.onByDefault, box});
    }

    const QString setName = tr("Stylistic set");
    stylisticSet_ = new QComboBox(this);
    stylisticSet_->setObjectName(QStringLiteral("stylisticSet"));
    stylisticSet_->setAccessibleName(setName);
    stylisticSet_->addItem(tr("None"));
    // "None" holds index 0, so an entry's index is its set's number; settings() relies on that.
    for (int set = 1; set <= kStylisticSets; ++set)
        stylisticSet_->addItem(
            tr("Set %1 (%2)").arg(set).arg(typeset::tagText(stylisticSetTag(set))));
    // Connected after the entries are added, since the first one added moves the current index
    // from -1 to 0 and would be announced.
    connect(stylisticSet_, &QComboBox::currentIndexChanged, this, &TypePanel::settingsChanged);
    auto *setRow = new QHBoxLayout;
    setRow->addWidget(caption(setName, stylisticSet_, this));
    setRow->addWidget(stylisticSet_);
    setRow->addStretch(1);

    auto *resetButton = new QPushButton(tr("Reset"), this);
    resetButton->setObjectName(QStringLiteral("reset"));
    resetButton->setAccessibleName(tr("Reset"));
    connect(resetButton, &QPushButton::clicked, this, &TypePanel::reset);
    setRow->addWidget(resetButton);

    // On a small screen or at a large scale the window is kept to the screen,
    // and its controls scroll inside it.
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("typeControls"));
    auto *layout = new QVBoxLayout(content);
    // The controls were made as children of the panel; adding them to a layout installed on
    // `content` makes them its children, so they scroll with it.
    layout->addLayout(grid);
    layout->addWidget(features);
    layout->addLayout(setRow);
    auto *area = new QScrollArea(this);
    area->setObjectName(QStringLiteral("typeScroll"));
    area->setFrameShape(QFrame::NoFrame);
    // Tab goes from control to control, and the area follows the focus.
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    area->setWidget(content);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(area);
}

QSize TypePanel::minimumSizeHint() const
{
    const auto *area = findChild<QScrollArea *>(QStringLiteral("typeScroll"));
    // The vertical bar shows as soon as the window is lower than its controls. Without its width
    // in the sum it would cover part of theirs and bring up a sideways scroll bar.
    const int bar = area->verticalScrollBar()->sizeHint().width();
    return {area->widget()->minimumSizeHint().width() + bar + 2 * area->frameWidth(),
            5 * fontMetrics().height()};
}

// As large as the controls ask, so that nothing scrolls where there is room.
QSize TypePanel::sizeHint() const
{
    const auto *area = findChild<QScrollArea *>(QStringLiteral("typeScroll"));
    // The content is asked directly because a QScrollArea caps its own size hint.
    const QWidget *content = area->widget();
    return content->sizeHint() + QSize(2 * area->frameWidth(), 2 * area->frameWidth());
}

double TypePanel::pointSize() const
{
    return sizeBox_->value();
}

// With both controls silent neither follows the other, so both are set here. The slider takes the
// box's value, already rounded and kept to the range: 10.5 puts both at 11. pointSize() then
// returns 11, not 10.5.
void TypePanel::setSize(double points)
{
    const QSignalBlocker blockBox(sizeBox_);
    const QSignalBlocker blockSlider(sizeSlider_);
    sizeBox_->setValue(qRound(points));
    sizeSlider_->setValue(sizeBox_->value());
}

typeset::TypeSettings TypePanel::settings() const
{
    typeset::TypeSettings settings;
    for (const AxisRow &axis : axes_) {
        if (axis.set)
            settings.axes.push_back({axis.tag, float(axis.slider->value())});
    }
    for (const FeatureBox &feature : features_) {
        // Only departures from the default are listed: a feature on by default appears, as false,
        // when its box is cleared, and one off by default appears, as true, when it is ticked.
        if (feature.box->isChecked() != feature.onByDefault)
            settings.features.push_back({feature.tag, feature.box->isChecked()});
    }
    if (const int set = stylisticSet_->currentIndex(); set > 0)
        settings.features.push_back({stylisticSetTag(set), true});
    // A fixed order lets two settings be compared with ==, as reset() does, whatever order the
    // controls come in.
    const auto byTag = [](const auto &a, const auto &b) { return a.tag < b.tag; };
    std::sort(settings.axes.begin(), settings.axes.end(), byTag);
    std::sort(settings.features.begin(), settings.features.end(), byTag);
    return settings;
}

void TypePanel::keyPressEvent(QKeyEvent *event)
{
    // A plain widget closes on Escape only when it is a popup, and this is a tool window.
    if (event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier)
        return QWidget::keyPressEvent(event);
    close();
}

void TypePanel::moveAxis(AxisRow &axis)
{
    // Set before the signal, because a listener that calls settings() gets only axes marked as
    // set. The mark stays when the slider returns to its resting place: a weight moved back to 400
    // is still sent as 400, while "Default" sends none.
    axis.set = true;
    showValue(axis);
    emit settingsChanged();
}

void TypePanel::showValue(AxisRow &axis)
{
    const QString shown = shownValue(axis);
    axis.value->setText(shown);
    // The label takes the text as it is; the slider is given words only where they say more than
    // its number.
    axis.slider->setValueText(shown == QString::number(axis.slider->value()) ? QString() : shown);
}

QString TypePanel::shownValue(const AxisRow &axis) const
{
    const int value = axis.slider->value();
    // Where each face in view that has this axis really ends up. At 900, faces reaching 700 and
    // 700 read "Held at 700"; faces reaching 900 and 700, or 800 and 700, read "900, some held".
    // Each reach needs its minimum no greater than its maximum, as std::clamp requires.
    std::vector<double> drawnAt;
    for (const AxisReach &reach : inView_) {
        if (reach.tag == axis.tag)
            drawnAt.push_back(std::clamp(double(value), reach.minimum, reach.maximum));
    }
    const auto held = [value](double at) { return at != double(value); };
    // Also true of an empty list, when no face in view has the axis, so front() below has an
    // element to return. The exact comparison is sound because clamp returns the value itself when
    // it is in reach.
    if (std::none_of(drawnAt.begin(), drawnAt.end(), held))
        return QString::number(value);
    const bool together = std::all_of(drawnAt.begin(), drawnAt.end(),
                                      [&](double at) { return at == drawnAt.front(); });
    if (together)
        return tr("Held at %1").arg(QLocale().toString(drawnAt.front(), 'g', 6));
    return tr("%1, some held").arg(value);
}

void TypePanel::setFacesInView(std::vector<AxisReach> reaches)
{
    // Kept for later moves of the sliders as well. Axes not set go on reading "Default", and no
    // signal is sent.
    inView_ = std::move(reaches);
    for (AxisRow &axis : axes_) {
        if (axis.set)
            showValue(axis);
    }
}

void TypePanel::putAxisBack(AxisRow &axis)
{
    // Otherwise moveAxis() would mark the axis as set and announce its resting value as a choice.
    const QSignalBlocker blocker(axis.slider);
    axis.slider->setValue(axis.rest);
    axis.value->setText(defaultText());
    axis.slider->setValueText(defaultText());
    axis.set = false;
}

void TypePanel::reset()
{
    const double sizeBefore = pointSize();
    // Compared with the state afterwards, so a reset that changes nothing is not announced.
    const typeset::TypeSettings settingsBefore = settings();
    {
        // One signal each for the whole reset, not one per control.
        const QSignalBlocker blocker(this);
        setSize(kStartSize);
        for (AxisRow &axis : axes_)
            putAxisBack(axis);
        for (const FeatureBox &feature : features_)
            feature.box->setChecked(feature.onByDefault);
        stylisticSet_->setCurrentIndex(0);
    }
    // The blocker's scope has to end before this, or the panel's own signals would be swallowed
    // too.
    if (pointSize() != sizeBefore)
        emit sizeChanged(pointSize());
    if (settings() != settingsBefore)
        emit settingsChanged();
}

} // namespace samples
