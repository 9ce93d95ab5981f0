#include "platform/check_box.h"
#include "platform/text_box.h"
#include "samples/every_sample.h"
#include "windows/frm_glyphora.h"

namespace windows {

void FrmGlyphora::chkBoldClick()
{
    const bool on = chkBold->value() != 0;
    changeEverySample(*picHolder, *lblFontItem,
                      [on](platform::Label &sample) { sample.setFontBold(on); });
}

void FrmGlyphora::chkItalicClick()
{
    const bool on = chkItalic->value() != 0;
    changeEverySample(*picHolder, *lblFontItem,
                      [on](platform::Label &sample) { sample.setFontItalic(on); });
}

void FrmGlyphora::chkUnderlineClick()
{
    const bool on = chkUnderline->value() != 0;
    changeEverySample(*picHolder, *lblFontItem,
                      [on](platform::Label &sample) { sample.setFontUnderline(on); });
}

void FrmGlyphora::txtPreviewtextChange()
{
    const platform::SharedText text(txtPreviewtext->text());
    platform::LabelHost::Batch batch(*picHolder);
    lblFontItem->forEachRow([&](platform::Label &sample) { sample.setCaption(text); });
}

} // namespace windows
