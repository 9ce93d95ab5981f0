#include "platform/color_dialog.h"
#include "platform/picture_box.h"
#include "platform/screen.h"
#include "windows/frm_glyphora.h"

namespace windows {

// The dialog opens on the colour in use and says whether the user accepted, so
// black can be chosen like any other colour.
void FrmGlyphora::cmdBackroundClick()
{
    cDialog->setColor(picHolder->backColor());
    if (cDialog->showColor(this))
        picHolder->setBackColor(cDialog->color());
}

void FrmGlyphora::cmdFontColorClick()
{
    const platform::Label *sample = lblFontItem->firstRow();
    cDialog->setColor(sample ? sample->foreColor() : (*lblFontItem)[0].foreColor());
    if (!cDialog->showColor(this))
        return;
    platform::Screen &screen = platform::Screen::instance();
    screen.setMousePointer(platform::Screen::kBusyPointer);
    screen.doEvents();
    const platform::ColorValue color = cDialog->color();
    {
        platform::LabelHost::Batch batch(*picHolder);
        lblFontItem->forEachRow([&](platform::Label &sample) { sample.setForeColor(color); });
    }
    screen.setMousePointer(platform::Screen::kDefaultPointer);
}

} // namespace windows
