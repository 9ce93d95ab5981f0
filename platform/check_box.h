/*
 * Wraps a Qt check box as a control placed in twips, its state read and written as a number.
 */
#pragma once

#include "platform/control.h"

#include <QCheckBox>

namespace platform {

class CheckBox : public Control<QCheckBox> {
    Q_OBJECT
public:
    using Control::Control;
    QString caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }
    // 0 unchecked, 1 checked, 2 greyed.
    int value() const;
    void setValue(int value);
};

} // namespace platform
