#include "platform/controls.h"
#include "platform/screen.h"
#include "windows/frm_glyphora.h"

namespace windows {

namespace {

// Sets one style flag on every sample, under the busy pointer.
void restyleSamples(const platform::ControlArray<platform::Label> &samples, bool on,
                    void (platform::Label::*setFlag)(bool))
{
    platform::Screen &screen = platform::Screen::instance();
    screen.setMousePointer(platform::Screen::kBusyPointer);
    screen.doEvents();
    samples.forEachRow([&](platform::Label &sample) { (sample.*setFlag)(on); });
    screen.setMousePointer(platform::Screen::kDefaultPointer);
}

} // namespace

void FrmGlyphora::chkBoldClick()
{
    restyleSamples(*lblFontItem, chkBold->value() != 0, &platform::Label::setFontBold);
}

void FrmGlyphora::chkItalicClick()
{
    restyleSamples(*lblFontItem, chkItalic->value() != 0, &platform::Label::setFontItalic);
}

void FrmGlyphora::chkUnderlineClick()
{
    restyleSamples(*lblFontItem, chkUnderline->value() != 0, &platform::Label::setFontUnderline);
}

void FrmGlyphora::txtPreviewtextChange()
{
    const QString text = txtPreviewtext->text();
    lblFontItem->forEachRow([&](platform::Label &sample) { sample.setCaption(text); });
}

} // namespace windows
