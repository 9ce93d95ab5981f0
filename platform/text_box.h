#pragma once

#include "platform/control.h"

#include <QLineEdit>

namespace platform {

class TextBox : public Control<QLineEdit> {
    Q_OBJECT
public:
    using Control::Control;
    void setFocusToBox();
    int selStart() const;
    // Puts the caret before character `start` and clears the selection.
    void setSelStart(int start);
    // Selects from the caret on, clamped to the text that follows it.
    void setSelLength(int length);
    // Holds at most `most` UTF-16 units: what a paste or a key adds past them is
    // cut at the last grapheme boundary that fits, and the rest of the text stays.
    void setMostCharacters(int most);
    int mostCharacters() const { return most_; }

private:
    int most_ = 32767;
};

} // namespace platform
