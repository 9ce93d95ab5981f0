/*
 * Supplies the one empty string that handles without a block return.
 */
#include "platform/shared_text.h"

namespace platform {

const QString &SharedText::empty()
{
    static const QString text;
    return text;
}

} // namespace platform
