#pragma once

namespace windows {

// Lowers the application font's size as far as every caption of the main
// window and the splash needs to fit its control, and no further than 7 pt.
// The controls keep their designed size; the desktop's family stays.
void fitInterfaceFontToCaptions();

} // namespace windows
