#include "platform/controls.h"

#include <algorithm>

namespace platform {

int CheckBox::value() const
{
    switch (checkState()) {
    case Qt::Unchecked:
        return 0;
    case Qt::Checked:
        return 1;
    default:
        return 2;
    }
}

void CheckBox::setValue(int value)
{
    checkOperation("CheckBox.Value");
    if (value < 0 || value > 2)
        throw PlatformError("a check box value is 0, 1 or 2");
    setCheckState(value == 0 ? Qt::Unchecked : value == 1 ? Qt::Checked : Qt::PartiallyChecked);
}

void TextBox::setFocusToBox()
{
    checkOperation("TextBox.SetFocus");
    if (!window()->isVisible())
        throw PlatformError("focus can only go to a control of a visible window");
    window()->activateWindow();
    setFocus(Qt::OtherFocusReason);
}

int TextBox::selStart() const
{
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

void TextBox::setSelStart(int start)
{
    checkOperation("TextBox.SelStart");
    if (start < 0)
        throw PlatformError("a caret position is never negative");
    setCursorPosition(std::min<int>(start, int(text().size())));
}

void TextBox::setSelLength(int length)
{
    checkOperation("TextBox.SelLength");
    if (length < 0)
        throw PlatformError("a selection length is never negative");
    const int start = selStart();
    setSelection(start, std::min<int>(length, int(text().size()) - start));
}

VScrollBar::VScrollBar(LabelHost *container) : Control(container)
{
    setOrientation(Qt::Vertical);
}

} // namespace platform
