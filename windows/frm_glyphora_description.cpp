#include "windows/frm_glyphora_description.h"

namespace windows {

using platform::ControlKind;

// In the order the window holds them; tab indices give the focus order.
const std::array<platform::ControlDescription, 14> kFrmGlyphoraControls = {{
    // clang-format off
    {.name = "cmdBackround", .kind = ControlKind::CommandButton,
     .geometry = {7800, 240, 735, 255}, .tabIndex = 12, .caption = QT_TRANSLATE_NOOP("windows::FrmGlyphora", "Back")},
    {.name = "cDialog", .kind = ControlKind::ColorDialog, .geometry = {7200, 0, 0, 0}},
    {.name = "cmdFontColor", .kind = ControlKind::CommandButton,
     .geometry = {7800, 0, 735, 255}, .tabIndex = 11, .caption = QT_TRANSLATE_NOOP("windows::FrmGlyphora", "Font")},
    {.name = "lstFonts", .kind = ControlKind::ListBox, .geometry = {6840, 4680, 975, 840},
     .tabIndex = 10, .visible = false, .sorted = true},
    {.name = "chkUnderline", .kind = ControlKind::CheckBox, .geometry = {6240, 120, 975, 195},
     .tabIndex = 9, .caption = QT_TRANSLATE_NOOP("windows::FrmGlyphora", "Underline")},
    {.name = "chkItalic", .kind = ControlKind::CheckBox, .geometry = {5280, 120, 975, 195},
     .tabIndex = 8, .caption = QT_TRANSLATE_NOOP("windows::FrmGlyphora", "Italic")},
    {.name = "chkBold", .kind = ControlKind::CheckBox, .geometry = {4320, 120, 975, 195},
     .tabIndex = 7, .caption = QT_TRANSLATE_NOOP("windows::FrmGlyphora", "Bold")},
    {.name = "txtPreviewtext", .kind = ControlKind::TextBox, .geometry = {1200, 120, 2895, 285},
     .tabIndex = 3, .caption = QT_TRANSLATE_NOOP("windows::FrmGlyphora", "type your sample text here")},
    {.name = "picMainHolder", .kind = ControlKind::PictureBox, .geometry = {0, 480, 8655, 5295},
     .tabIndex = 0, .backColor = platform::kSystemWindowBackground,
     .foreColor = platform::kSystemWindowText, .border = true},
    {.name = "VScroll", .kind = ControlKind::VScrollBar, .container = "picMainHolder",
     .geometry = {8400, 0, 255, 5295}, .tabIndex = 2, .max = 100},
    {.name = "picHolder", .kind = ControlKind::PictureBox, .container = "picMainHolder",
     .geometry = {0, 0, 8415, 5295}, .tabIndex = 1,
     .backColor = platform::kSystemWindowBackground, .foreColor = platform::kSystemWindowText,
     .border = true},
    {.name = "lblFontItem", .kind = ControlKind::Label, .container = "picHolder", .index = 0,
     .geometry = {1920, 0, 6375, 495}, .tabIndex = 5, .caption = "fontitem", .visible = false,
     .transparent = true, .font = platform::FontDescription{"MS Sans Serif", 12, 400}},
    {.name = "lblFontLabel", .kind = ControlKind::Label, .container = "picHolder", .index = 0,
     .geometry = {0, 0, 1695, 255}, .tabIndex = 4, .caption = "Font Label", .visible = false,
     .backColor = platform::kBlack, .foreColor = platform::kWhite, .centred = true},
    {.name = "lblSTD", .kind = ControlKind::Label, .geometry = {120, 120, 1215, 255},
     .tabIndex = 6, .caption = QT_TRANSLATE_NOOP("windows::FrmGlyphora", "Sample Text"), .transparent = true},
    // clang-format on
}};

} // namespace windows
