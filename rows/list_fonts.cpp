#include "rows/font_rows.h"

#include "model/font_list.h"
#include "model/sample_state.h"
#include "platform/list_box.h"
#include "platform/picture_box.h"
#include "platform/screen.h"
#include "platform/text_box.h"
#include "platform/v_scroll_bar.h"

namespace rows {

using platform::guarded;
using platform::Operation;

// Builds one row per display font, in alphabetical order. Every step is guarded
// on its own: a step that fails is skipped and the build goes on, so a font the
// platform cannot handle costs at most its own row.
void FontRows::listFonts()
{
    platform::Screen &screen = platform::Screen::instance();
    float runningTop = 0;
    guarded(Operation::MousePointer,
            [&] { screen.setMousePointer(platform::Screen::kBusyPointer); });
    guarded(Operation::DoEvents, [&] { screen.doEvents(); });

    int fontCount = 0;
    guarded(Operation::FontCount, [&] { fontCount = screen.fontCount(); });
    for (int i = 0; i < fontCount; ++i)
        guarded(Operation::AddItem, [&] { lstFonts->addItem(screen.fonts(i)); });
    guarded(Operation::ListIndex, [&] { lstFonts->setListIndex(-1); });
    QStringList names;
    for (int i = 0; i < lstFonts->listCount(); ++i)
        names << lstFonts->list(i);
    families_.setInstalled(names);

    // Every sample starts with the same text, held once for all of them.
    const platform::SharedText sampleText(sample_.text());
    startupSample_ = sampleText.text();
    for (int i = 0; i < fontCount; ++i) {
        guarded(Operation::ListIndex, [&] { lstFonts->setListIndex(lstFonts->listIndex() + 1); });
        // Rows past 32,767 are fine here: the index is a plain int.
        const int r = i + 1;
        guarded(Operation::Load, [&] { lblFontLabel->load(r); });
        guarded(Operation::Load, [&] { lblFontItem->load(r); });
        guarded(Operation::Container, [&] { (*lblFontLabel)[r].setContainer(picHolder); });
        guarded(Operation::Container, [&] { (*lblFontItem)[r].setContainer(picHolder); });
        guarded(Operation::Move, [&] { (*lblFontLabel)[r].setLeftTwips(0); });
        guarded(Operation::Move, [&] { (*lblFontLabel)[r].setTopTwips(runningTop); });
        guarded(Operation::Move, [&] {
            const platform::Label &tag = (*lblFontLabel)[r];
            (*lblFontItem)[r].setLeftTwips(tag.leftTwips() + tag.widthTwips() + 50);
        });
        guarded(Operation::Move, [&] { (*lblFontItem)[r].setTopTwips(runningTop); });
        guarded(Operation::Move, [&] { runningTop += (*lblFontItem)[0].heightTwips(); });
        guarded(Operation::Visible, [&] { (*lblFontLabel)[r].setVisible(true); });
        guarded(Operation::Visible, [&] { (*lblFontItem)[r].setVisible(true); });
        guarded(Operation::Caption,
                [&] { (*lblFontLabel)[r].setCaption(lstFonts->list(lstFonts->listIndex())); });
        guarded(Operation::Caption, [&] { (*lblFontItem)[r].setCaption(sampleText); });
        guarded(Operation::FontName,
                [&] { (*lblFontItem)[r].setFontName(lstFonts->list(lstFonts->listIndex())); });
    }

    guarded(Operation::Move, [&] {
        picHolder->setHeightTwips((*lblFontItem)[0].heightTwips() * float(screen.fontCount()));
    });
    // More than 100 rows would make one step of a 0..100 bar jump past whole
    // screens of them, so the range grows to one step per row.
    guarded(Operation::ScrollRange, [&] { VScroll->setMaximum(std::max(100, fontCount)); });
    // Going back to the default pointer cannot fail, so the pointer never stays busy.
    screen.setMousePointer(platform::Screen::kDefaultPointer);
}

} // namespace rows
