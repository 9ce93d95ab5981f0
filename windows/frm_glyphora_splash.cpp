#include "windows/frm_glyphora_splash.h"

#include <array>

namespace windows {

namespace {

const std::array<platform::ControlDescription, 1> kSplashControls = {{
    {.name = "Label1", .kind = platform::ControlKind::Label,
     .geometry = {480, 360, 3255, 255}, .tabIndex = 0, .caption = "Enumerating Fonts ...",
     .transparent = true, .centred = true},
}};

} // namespace

FrmGlyphoraSplash::FrmGlyphoraSplash()
    : Form(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                        Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmGlyphoraSplash"));
    setWindowTitle(QStringLiteral("Zarnitz Glyphora"));
    setClientSizeTwips(4215, 975);
    setFixedSize(size());
    controls_.build(*this, kSplashControls);
    Label1 = &controls_.label(QStringLiteral("Label1"));
    centreOnScreen();
}

} // namespace windows
