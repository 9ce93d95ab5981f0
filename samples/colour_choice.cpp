#include "platform/color_dialog.h"
#include "samples/every_sample.h"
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
    const platform::ColorValue color = cDialog->color();
    changeEverySample(*picHolder, *lblFontItem,
                      [color](platform::Label &sample) { sample.setForeColor(color); });
}

} // namespace windows
