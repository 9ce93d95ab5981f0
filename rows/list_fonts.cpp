#include "platform/controls.h"
#include "platform/list_box.h"
#include "platform/picture_box.h"
#include "platform/screen.h"
#include "windows/frm_glyphora.h"

namespace windows {

using platform::guarded;

// Builds one row per display font, in alphabetical order. Every step is guarded
// on its own: a step that fails is skipped and the build goes on, so a font the
// platform cannot handle costs at most its own row.
void FrmGlyphora::listFonts()
{
    platform::Screen &screen = platform::Screen::instance();
    float runningTop = 0;
    guarded([&] { screen.setMousePointer(platform::Screen::kBusyPointer); });
    guarded([&] { screen.doEvents(); });

    int fontCount = 0;
    guarded([&] { fontCount = screen.fontCount(); });
    for (int i = 0; i < fontCount; ++i)
        guarded([&] { lstFonts->addItem(screen.fonts(i)); });
    guarded([&] { lstFonts->setListIndex(-1); });

    // Every sample starts with the same text, held once for all of them.
    const platform::SharedText sampleText(txtPreviewtext->text());
    for (int i = 0; i < fontCount; ++i) {
        guarded([&] { lstFonts->setListIndex(lstFonts->listIndex() + 1); });
        // Rows past 32,767 are fine here: the index is a plain int.
        const int r = i + 1;
        guarded([&] { lblFontLabel->load(r); });
        guarded([&] { lblFontItem->load(r); });
        guarded([&] { (*lblFontLabel)[r].setContainer(picHolder); });
        guarded([&] { (*lblFontItem)[r].setContainer(picHolder); });
        guarded([&] { (*lblFontLabel)[r].setLeftTwips(0); });
        guarded([&] { (*lblFontLabel)[r].setTopTwips(runningTop); });
        guarded([&] {
            const platform::Label &tag = (*lblFontLabel)[r];
            (*lblFontItem)[r].setLeftTwips(tag.leftTwips() + tag.widthTwips() + 50);
        });
        guarded([&] { (*lblFontItem)[r].setTopTwips(runningTop); });
        guarded([&] { runningTop += (*lblFontItem)[0].heightTwips(); });
        guarded([&] { (*lblFontLabel)[r].setVisible(true); });
        guarded([&] { (*lblFontItem)[r].setVisible(true); });
        guarded([&] { (*lblFontLabel)[r].setCaption(lstFonts->list(lstFonts->listIndex())); });
        guarded([&] { (*lblFontItem)[r].setCaption(sampleText); });
        guarded([&] { (*lblFontItem)[r].setFontName(lstFonts->list(lstFonts->listIndex())); });
    }

    guarded([&] {
        picHolder->setHeightTwips((*lblFontItem)[0].heightTwips() * float(screen.fontCount()));
    });
    // More than 100 rows would make one step of a 0..100 bar jump past whole
    // screens of them, so the range grows to one step per row.
    guarded([&] { VScroll->setMaximum(std::max(100, fontCount)); });
    guarded([&] { screen.setMousePointer(platform::Screen::kDefaultPointer); });
}

} // namespace windows
