#pragma once

class QWidget;

namespace platform {

// Asks the desktop to leave the window out of its task bar. Qt has no flag for
// this, so on X11 the window carries _NET_WM_STATE_SKIP_TASKBAR; elsewhere it
// does nothing. Call it before the window is first shown.
void hideFromTaskbar(QWidget &window);

} // namespace platform
