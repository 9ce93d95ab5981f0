#include "rows/font_rows.h"

#include "model/sample_state.h"
#include "platform/picture_box.h"
#include "platform/text_box.h"
#include "platform/v_scroll_bar.h"
#include "rows/scroller.h"
#include "typeset/face_names.h"
#include "typeset/sample_painter.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QFile>
#include <QKeyEvent>
#include <algorithm>
#include <cmath>

namespace rows {

int FontRows::rowAt(const QPoint &point)
{
    const QPoint content = point - picHolder->contentOrigin();
    const auto under = picHolder->labelsIn(QRect(content, QSize(1, 1)));
    if (under.empty())
        return -1;
    captureLayout();
    const platform::Label *label = under.back();
    // The rows as built keep the order of their tops.
    const auto at = std::lower_bound(builtRows_.begin(), builtRows_.end(), label->topTwips(),
                                     [](const BuiltRow &row, float top) {
                                         return (row.tag ? row.tag : row.sample)->topTwips() < top;
                                     });
    for (auto it = at; it != builtRows_.end(); ++it) {
        if (it->tag == label || it->sample == label)
            return int(it - builtRows_.begin());
        if ((it->tag ? it->tag : it->sample)->topTwips() > label->topTwips())
            break;
    }
    // Hidden rows may lie among the shown ones at the same top.
    for (std::size_t i = 0; i < builtRows_.size(); ++i) {
        if (builtRows_[i].tag == label || builtRows_[i].sample == label)
            return int(i);
    }
    return -1;
}

void FontRows::clickRow(const QPoint &point)
{
    const int row = rowAt(point);
    if (row >= 0)
        setCurrentRow(row);
}

int FontRows::shownRowFrom(int from, int steps) const
{
    // Narrowed, the rows shown are listed in order, however few among how many.
    if (!asBuilt_ && !shownRows_.empty()) {
        const auto at = std::lower_bound(shownRows_.begin(), shownRows_.end(), from);
        const auto place = at - shownRows_.begin();
        // From a hidden row, the first step lands on the row shown next to it.
        const bool onShown = at != shownRows_.end() && *at == from;
        const auto to = steps < 0 ? place + steps : place + steps - (onShown ? 0 : 1);
        const auto last = std::ptrdiff_t(shownRows_.size()) - 1;
        if ((steps < 0 && place == 0) || (steps > 0 && !onShown && place > last))
            return from;
        return shownRows_[std::size_t(std::clamp<std::ptrdiff_t>(to, 0, last))];
    }
    const int last = int(builtRows_.size()) - 1;
    const int direction = steps < 0 ? -1 : 1;
    int found = from;
    for (int i = from + direction, left = std::abs(steps); left > 0 && i >= 0 && i <= last;
         i += direction) {
        if (builtRows_[std::size_t(i)].nowVisible) {
            found = i;
            --left;
        }
    }
    return found;
}

void FontRows::moveCurrentRow(int rows)
{
    captureLayout();
    const bool wasCurrent = current_ >= 0 && builtRows_[std::size_t(current_)].nowVisible;
    const int from = wasCurrent ? current_ : topRow();
    if (from < 0)
        return;
    setCurrentRow(wasCurrent ? shownRowFrom(from, rows) : from);
    if (!picHolder->hasFocus())
        picHolder->setFocus(Qt::OtherFocusReason);
}

bool FontRows::listKey(const QKeyEvent &key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const bool plain = modifiers == Qt::NoModifier;
    const bool control = modifiers == Qt::ControlModifier;
    const int page = std::max(1, int(scroller_->viewportTwips() / pitchTwips()));
    const int all = int(builtRows_.size()) + 1;
    int steps = 0;
    if (plain && key.key() == Qt::Key_Up)
        steps = -1;
    else if (plain && key.key() == Qt::Key_Down)
        steps = 1;
    else if (plain && key.key() == Qt::Key_PageUp)
        steps = -page;
    else if (plain && key.key() == Qt::Key_PageDown)
        steps = page;
    else if ((plain || control) && key.key() == Qt::Key_Home)
        steps = -all;
    else if ((plain || control) && key.key() == Qt::Key_End)
        steps = all;
    if (steps != 0) {
        moveCurrentRow(steps);
        return true;
    }
    const bool menuKey = (plain && key.key() == Qt::Key_Menu) ||
                         (modifiers == Qt::ShiftModifier && key.key() == Qt::Key_F10);
    if (menuKey) {
        const QString name = currentFont();
        const BuiltRow *row = current_ >= 0 ? &builtRows_[std::size_t(current_)] : nullptr;
        if (name.isEmpty() || !row)
            return true;
        const platform::Label &label = row->tag ? *row->tag : *row->sample;
        scroller_->scrollIntoView(label.topTwips(), double(label.topTwips()) + pitchTwips());
        const QPoint below = label.pixelRect().bottomLeft() + picHolder->contentOrigin();
        popUpRowMenu(name, picHolder->mapToGlobal(below + QPoint(8, 0)));
        return true;
    }
    if (plain && key.key() == Qt::Key_Escape) {
        txtPreviewtext->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return false;
}

QString FontRows::currentFont()
{
    captureLayout();
    if (current_ < 0 || !builtRows_[std::size_t(current_)].nowVisible)
        setCurrentRow(topRow(), false);
    if (current_ < 0)
        return {};
    const BuiltRow &row = builtRows_[std::size_t(current_)];
    return row.tag ? row.tag->caption() : row.sample->fontName();
}

void FontRows::setCurrentRow(int row, bool scroll)
{
    current_ = row;
    if (row < 0) {
        picHolder->setFocusLabels(nullptr);
        return;
    }
    const BuiltRow &built = builtRows_[std::size_t(row)];
    picHolder->setFocusLabels(built.sample ? built.sample : built.tag, built.tag);
    if (scroll) {
        const float top = (built.tag ? built.tag : built.sample)->topTwips();
        scroller_->scrollIntoView(top, double(top) + pitchTwips());
    }
    announceCurrentRow();
}

void FontRows::keepCurrentRowShown()
{
    if (current_ < 0 || builtRows_[std::size_t(current_)].nowVisible)
        return;
    int nearest = shownRowFrom(current_, -1);
    if (nearest == current_)
        nearest = shownRowFrom(current_, 1);
    setCurrentRow(nearest == current_ ? -1 : nearest, false);
}

void FontRows::listFocused()
{
    captureLayout();
    if (current_ < 0 || !builtRows_[std::size_t(current_)].nowVisible)
        setCurrentRow(topRow(), false);
    else
        announceCurrentRow();
}

void FontRows::announceCurrentRow()
{
    if (!QAccessible::isActive() || !picHolder->hasFocus())
        return;
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(picHolder);
    if (QAccessibleInterface *row = list ? list->focusChild() : nullptr) {
        QAccessibleEvent event(row, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

QString FontRows::copyText(const QString &family, CopyForm form) const
{
    if (form == CopyForm::Css)
        return typeset::cssFontFamily(family);
    const std::optional<typeset::FaceChoice> face =
        engine_.sharedFamilies()->choose(family, sample_.bold(), sample_.italic(), 16);
    if (!face)
        return {};
    if (form == CopyForm::FilePath)
        return QFile::decodeName(face->file);
    return typeset::fontconfigPattern(family, *face);
}

} // namespace rows
