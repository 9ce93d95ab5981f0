/*
 * Maps Qt's three check states to the numbers 0, 1 and 2 and back; setValue() throws on other
 * numbers before touching the state.
 */
#include "platform/check_box.h"

#include "platform/platform_error.h"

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
    if (value < 0 || value > 2)
        throw PlatformError("a check box value is 0, 1 or 2");
    setCheckState(value == 0 ? Qt::Unchecked : value == 1 ? Qt::Checked : Qt::PartiallyChecked);
}

} // namespace platform
