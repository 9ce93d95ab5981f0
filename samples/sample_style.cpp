#include "platform/check_box.h"
#include "platform/text_box.h"
#include "samples/every_sample.h"
#include "samples/sample_controls.h"

namespace samples {

void SampleHandlers::chkBoldClick()
{
    const bool on = chkBold->value() != 0;
    changeEverySample(*picHolder, *lblFontItem,
                      [on](platform::Label &sample) { sample.setFontBold(on); });
}

void SampleHandlers::chkItalicClick()
{
    const bool on = chkItalic->value() != 0;
    changeEverySample(*picHolder, *lblFontItem,
                      [on](platform::Label &sample) { sample.setFontItalic(on); });
}

void SampleHandlers::chkUnderlineClick()
{
    const bool on = chkUnderline->value() != 0;
    changeEverySample(*picHolder, *lblFontItem,
                      [on](platform::Label &sample) { sample.setFontUnderline(on); });
}

void SampleHandlers::txtPreviewtextChange()
{
    const platform::SharedText text(txtPreviewtext->text());
    platform::LabelHost::Batch batch(*picHolder);
    lblFontItem->forEachRow([&](platform::Label &sample) { sample.setCaption(text); });
}

} // namespace samples
