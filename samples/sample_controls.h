#pragma once

#include "platform/control_array.h"
#include "platform/label.h"

#include <QCoreApplication>

class QWidget;

namespace model {
class SampleState;
}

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

// The sample controls write the sample's state; its changes are shown here on
// every sample at once.
class SampleHandlers : private SampleControls {
    Q_DECLARE_TR_FUNCTIONS(samples::SampleHandlers)

public:
    // `window` is what the colour dialog opens over.
    SampleHandlers(const SampleControls &controls, model::SampleState &sample, QWidget *window)
        : SampleControls(controls), sample_(sample), window_(window)
    {
    }

    void chkBoldClick();
    void chkItalicClick();
    void chkUnderlineClick();
    void txtPreviewtextChange();
    void cmdBackroundClick();
    void cmdFontColorClick();

    void showBold();
    void showItalic();
    void showUnderline();
    void showText();
    void showForeColour();
    void showBackColour();

private:
    model::SampleState &sample_;
    QWidget *window_;
};

} // namespace samples
