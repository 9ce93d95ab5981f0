#pragma once

#include "platform/font_catalogue.h"

#include <memory>

namespace typeset {
class FontFamilies;
class SamplePainter;
} // namespace typeset

namespace windows {

// The program's one sample painter, over the families fontconfig lists for the
// display; made on first use.
typeset::SamplePainter &installedFonts();

// The families of the installed fonts, one entry per family name, for Screen.
class SystemFontCatalogue : public platform::FontCatalogue {
public:
    SystemFontCatalogue();
    QStringList families() const override;

private:
    std::shared_ptr<const typeset::FontFamilies> families_;
};

} // namespace windows
