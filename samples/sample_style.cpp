#include "platform/controls.h"
#include "platform/picture_box.h"
#include "platform/screen.h"
#include "windows/frm_glyphora.h"

namespace windows {

namespace {

// Sets one style flag on every sample, under the busy pointer.
void restyleSamples(platform::PictureBox &panel,
                    const platform::ControlArray<platform::Label> &samples, bool on,
                    void (platform::Label::*setFlag)(bool))
{
    platform::Screen &screen = platform::Screen::instance();
    screen.setMousePointer(platform::Screen::kBusyPointer);
    screen.doEvents();
    {
        platform::LabelHost::Batch batch(panel);
        samples.forEachRow([&](platform::Label &sample) { (sample.*setFlag)(on); });
    }
    screen.setMousePointer(platform::Screen::kDefaultPointer);
}

} // namespace

void FrmGlyphora::chkBoldClick()
{
    restyleSamples(*picHolder, *lblFontItem, chkBold->value() != 0, &platform::Label::setFontBold);
}

void FrmGlyphora::chkItalicClick()
{
    restyleSamples(*picHolder, *lblFontItem, chkItalic->value() != 0,
                   &platform::Label::setFontItalic);
}

void FrmGlyphora::chkUnderlineClick()
{
    restyleSamples(*picHolder, *lblFontItem, chkUnderline->value() != 0,
                   &platform::Label::setFontUnderline);
}

void FrmGlyphora::txtPreviewtextChange()
{
    const platform::SharedText text(txtPreviewtext->text());
    platform::LabelHost::Batch batch(*picHolder);
    lblFontItem->forEachRow([&](platform::Label &sample) { sample.setCaption(text); });
}

} // namespace windows
