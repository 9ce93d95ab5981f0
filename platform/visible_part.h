#pragma once

#include <QString>

namespace platform {

// What painting `text` on one left-to-right line `widthPixels` wide needs of it:
// the text less what would fall past the right edge. A long caption is laid
// out only this far.
QString visiblePart(const QString &text, int widthPixels);

} // namespace platform
