/*
 * A Qt push button placed in twips, whose caption is simply the button's own text.
 */
#pragma once

#include "platform/control.h"

#include <QPushButton>

namespace platform {

class CommandButton : public Control<QPushButton> {
    Q_OBJECT
public:
    using Control::Control;
    QString caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }
};

} // namespace platform
