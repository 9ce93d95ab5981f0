#pragma once

namespace platform {

// Shows the busy pointer and lets pending events run, so that it shows before
// a long loop; the default pointer comes back however the loop ends.
class BusyPointer {
public:
    BusyPointer();
    ~BusyPointer();
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;
};

} // namespace platform
