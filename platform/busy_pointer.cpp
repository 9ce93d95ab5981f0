/*
 * Keeps the busy pointer up for as long as the object lives.
 */
#include "platform/busy_pointer.h"

#include "platform/screen.h"

namespace platform {

BusyPointer::BusyPointer()
{
    Screen &screen = Screen::instance();
    screen.setMousePointer(Screen::kBusyPointer);
    // The destructor does not run when the constructor throws.
    try {
        screen.doEvents();
    } catch (...) {
        screen.setMousePointer(Screen::kDefaultPointer);
        throw;
    }
}

BusyPointer::~BusyPointer()
{
    Screen::instance().setMousePointer(Screen::kDefaultPointer);
}

} // namespace platform
