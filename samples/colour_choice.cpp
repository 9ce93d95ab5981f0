#include "platform/color_dialog.h"
#include "samples/every_sample.h"
#include "samples/sample_controls.h"

#include <QCoreApplication>

namespace samples {

// The dialog opens on the colour in use and says whether the user accepted, so
// black can be chosen like any other colour.
void SampleHandlers::cmdBackroundClick()
{
    cDialog->setColor(picHolder->backColor());
    cDialog->setDialogTitle(QCoreApplication::translate("SampleHandlers", "Background Colour"));
    if (cDialog->showColor(window_))
        picHolder->setBackColor(cDialog->color());
}

void SampleHandlers::cmdFontColorClick()
{
    const platform::Label *sample = lblFontItem->firstRow();
    cDialog->setColor(sample ? sample->foreColor() : (*lblFontItem)[0].foreColor());
    cDialog->setDialogTitle(QCoreApplication::translate("SampleHandlers", "Sample Text Colour"));
    if (!cDialog->showColor(window_))
        return;
    const platform::ColorValue color = cDialog->color();
    changeEverySample(*picHolder, *lblFontItem,
                      [color](platform::Label &sample) { sample.setForeColor(color); });
}

} // namespace samples
