#pragma once

#include <functional>
#include <stdexcept>

namespace platform {

// An operation the platform refused: a bad property value, a missing array
// element, a font that cannot be read.
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The steps of a build that carries on past failures. Tests fail them through
// the hook the way a broken display would.
enum class Operation {
    MousePointer,
    DoEvents,
    FontCount,
    AddItem,
    ListIndex,
    Load,
    Container,
    Move,
    Visible,
    Caption,
    FontName,
    ScrollRange,
};

// Returns true to fail the given operation.
using FailureHook = std::function<bool(Operation)>;
void setFailureHook(FailureHook hook);

namespace detail {
extern FailureHook failureHook;
} // namespace detail

// Runs one step and swallows its failure, for callers that carry on after a
// failed step. Returns whether the step was done.
template <class Step> bool guarded(Operation operation, Step &&step)
{
    if (detail::failureHook && detail::failureHook(operation))
        return false;
    try {
        step();
        return true;
    } catch (const PlatformError &) {
        return false;
    }
}

} // namespace platform
