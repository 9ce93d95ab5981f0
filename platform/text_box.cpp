/*
 * Lets callers place the caret and selection by start and length, throwing on negative numbers and
 * clamping large ones to the text.
 */
#include "platform/text_box.h"

#include "platform/platform_error.h"

#include <algorithm>

namespace platform {

void TextBox::setFocusToBox()
{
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
    if (start < 0)
        throw PlatformError("a caret position is never negative");
    setCursorPosition(std::min<int>(start, int(text().size())));
}

void TextBox::setSelLength(int length)
{
    if (length < 0)
        throw PlatformError("a selection length is never negative");
    // An existing selection keeps its start. From 3 in a text of 5 characters, a length of 10
    // selects 2.
    const int start = selStart();
    setSelection(start, std::min<int>(length, int(text().size()) - start));
}

} // namespace platform
