#pragma once

class QString;
class QWidget;

namespace platform {

// Fits a window that is about to show to the available geometry of the screen
// `beside` is on, frame and all, and places it beside that window: after its
// right edge where there is room, else before its left edge, else over it just
// past its first `keepClear` pixels, where a list's names are, made narrower
// where it can be to leave them uncovered (or over its right-hand part
// without them). Right to left, the same mirrored: before its left edge first,
// and `keepClear` counted from its right edge. What is larger than the room
// scrolls inside the window, which is the window's to arrange.
void placeBeside(QWidget *window, const QWidget *beside, int keepClear = 0);

// The same for a dialog that opens over `parent`: centred on it, and moved and
// made smaller as needed to stay whole on its screen.
void placeOver(QWidget *dialog, const QWidget *parent);

// Puts the window where it was when it last showed, as kept under `key` in
// the program's settings, fitted to the screen it is on now (or to the one
// `beside` is on, where that screen is gone); without a place kept, as
// placeBeside. From then on its place is kept under `key` as it moves.
void placeAsBefore(QWidget *window, const QWidget *beside, int keepClear, const QString &key);

} // namespace platform
