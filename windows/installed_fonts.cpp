#include "windows/installed_fonts.h"

#include "typeset/sample_painter.h"

namespace windows {

typeset::SamplePainter &installedFonts()
{
    static typeset::SamplePainter painter(std::make_shared<typeset::FontFamilies>());
    return painter;
}

// The families the sample painter draws from, so a row's tag and its face come
// from the same entry. fontconfig lists only installed fonts: generic names such
// as "Sans Serif" appear only when a real family carries them.
SystemFontCatalogue::SystemFontCatalogue() : families_(installedFonts().sharedFamilies()) {}

QStringList SystemFontCatalogue::families() const
{
    return families_->names();
}

} // namespace windows
