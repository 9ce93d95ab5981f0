#include "windows/frm_glyphora_splash.h"

#include "platform/taskbar.h"

namespace windows {

const std::array<platform::ControlDescription, 1> kFrmGlyphoraSplashControls = {{
    // clang-format off
    {.name = "Label1", .kind = platform::ControlKind::Label,
     .geometry = {480, 360, 3255, 255}, .tabIndex = 0, .caption = QT_TRANSLATE_NOOP("windows::FrmGlyphoraSplash", "Enumerating Fonts ..."),
     .transparent = true, .centred = true},
    // clang-format on
}};

// A dialog frame with a title and nothing else: no minimize, maximize or close
// button. It has no window icon, as long as the application has none either.
FrmGlyphoraSplash::FrmGlyphoraSplash()
    : Form(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                        Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmGlyphoraSplash"));
    setWindowTitle(QStringLiteral("Zarnitz Glyphora"));
    setClientSizeTwips(4215, 975);
    setFixedSize(size());
    controls_.build(*this, kFrmGlyphoraSplashControls);
    Label1 = &controls_.label(QStringLiteral("Label1"));
    centreOnScreen();
    platform::hideFromTaskbar(*this);
}

} // namespace windows
