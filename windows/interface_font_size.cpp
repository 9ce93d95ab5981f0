#include "windows/interface_font_size.h"

#include "windows/caption_fit.h"
#include "windows/frm_glyphora_description.h"
#include "windows/frm_glyphora_splash.h"

#include <QApplication>

namespace windows {

void fitInterfaceFontToCaptions()
{
    const QFont font = QApplication::font();
    const QFont fitted =
        captionFittingFont(font, {kFrmGlyphoraControls, kFrmGlyphoraSplashControls});
    if (fitted != font)
        QApplication::setFont(fitted);
}

} // namespace windows
