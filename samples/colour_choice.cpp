#include "model/sample_state.h"
#include "platform/color_dialog.h"
#include "samples/every_sample.h"
#include "samples/sample_controls.h"

namespace samples {

// The dialog opens on the colour in use and says whether the user accepted, so
// black can be chosen like any other colour.
void SampleHandlers::cmdBackroundClick()
{
    cDialog->setColor(sample_.backColour());
    cDialog->setDialogTitle(tr("Background Colour"));
    if (cDialog->showColor(window_))
        sample_.setBackColour(cDialog->color());
}

void SampleHandlers::cmdFontColorClick()
{
    cDialog->setColor(sample_.foreColour());
    cDialog->setDialogTitle(tr("Sample Text Colour"));
    if (cDialog->showColor(window_))
        sample_.setForeColour(cDialog->color());
}

void SampleHandlers::showForeColour()
{
    const platform::ColorValue color = sample_.foreColour();
    changeEverySample(*picHolder, *lblFontItem,
                      [color](platform::Label &sample) { sample.setForeColor(color); });
}

void SampleHandlers::showBackColour()
{
    picHolder->setBackColor(sample_.backColour());
}

} // namespace samples
