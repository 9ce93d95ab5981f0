#include "platform/font_catalogue.h"

#include "platform/sample_painter.h"

namespace platform {

// The families the sample painter draws from, so a row's tag and its face come
// from the same entry. fontconfig lists only installed fonts: generic names such
// as "Sans Serif" appear only when a real family carries them.
QStringList SystemFontCatalogue::families() const
{
    return SamplePainter::instance().families().names();
}

} // namespace platform
