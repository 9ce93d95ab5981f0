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
};

} // namespace platform
