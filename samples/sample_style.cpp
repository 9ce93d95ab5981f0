/*
 * Passes bold, italic, underline and the sample text from the top strip's controls to the sample
 * state, and from the state to every sample. The click and change handlers touch no sample
 * themselves; the show functions take the value from the state, not from the control.
 */
#include "model/sample_state.h"
#include "platform/check_box.h"
#include "platform/text_box.h"
#include "samples/every_sample.h"
#include "samples/sample_controls.h"

namespace samples {

void SampleHandlers::chkBoldClick()
{
    sample_.setBold(chkBold->value() != 0);
}

void SampleHandlers::chkItalicClick()
{
    sample_.setItalic(chkItalic->value() != 0);
}

void SampleHandlers::chkUnderlineClick()
{
    sample_.setUnderline(chkUnderline->value() != 0);
}

void SampleHandlers::txtPreviewtextChange()
{
    sample_.setText(txtPreviewtext->text());
}

void SampleHandlers::showBold()
{
    const bool on = sample_.bold();
    changeEverySample(*picHolder, *lblFontItem,
                      [on](platform::Label &sample) { sample.setFontBold(on); });
}

void SampleHandlers::showItalic()
{
    const bool on = sample_.italic();
    changeEverySample(*picHolder, *lblFontItem,
                      [on](platform::Label &sample) { sample.setFontItalic(on); });
}

void SampleHandlers::showUnderline()
{
    const bool on = sample_.underline();
    changeEverySample(*picHolder, *lblFontItem,
                      [on](platform::Label &sample) { sample.setFontUnderline(on); });
}

// A text set elsewhere, such as a script's sample, shows in the box too.
void SampleHandlers::showText()
{
    // After typing, the box already holds the stored text, so it is not written back into the
    // control being edited.
    if (txtPreviewtext->text() != sample_.text())
        txtPreviewtext->setText(sample_.text());
    const platform::SharedText text(sample_.text());
    // Batched directly rather than through changeEverySample(), so a text change puts up no busy
    // pointer.
    platform::LabelHost::Batch batch(*picHolder);
    lblFontItem->forEachRow([&](platform::Label &sample) { sample.setCaption(text); });
}

} // namespace samples
