#pragma once

#include "platform/control_array.h"
#include "platform/label.h"

class QWidget;

namespace platform {
class CheckBox;
class ColorDialog;
class CommandButton;
class PictureBox;
class TextBox;
} // namespace platform

namespace samples {

// The controls of the top strip that restyle, retext and recolour every sample
// at once, and the samples they change.
struct SampleControls {
    platform::CommandButton *cmdBackround;
    platform::ColorDialog *cDialog;
    platform::CommandButton *cmdFontColor;
    platform::CheckBox *chkUnderline;
    platform::CheckBox *chkItalic;
    platform::CheckBox *chkBold;
    platform::TextBox *txtPreviewtext;
    platform::PictureBox *picHolder;
    platform::ControlArray<platform::Label> *lblFontItem;
};

class SampleHandlers : private SampleControls {
public:
    // `window` is what the colour dialog opens over.
    SampleHandlers(const SampleControls &controls, QWidget *window)
        : SampleControls(controls), window_(window)
    {
    }

    void chkBoldClick();
    void chkItalicClick();
    void chkUnderlineClick();
    void txtPreviewtextChange();
    void cmdBackroundClick();
    void cmdFontColorClick();

private:
    QWidget *window_;
};

} // namespace samples
