#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>

namespace platform {

// An operation the platform refused: a bad property value, a missing array
// element, a font that cannot be read.
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Tests use this to make operations fail the way a broken display would; the
// hook returns true to fail the named operation.
using FailureHook = std::function<bool(std::string_view operation)>;
void setFailureHook(FailureHook hook);

namespace detail {
extern FailureHook failureHook;
[[noreturn]] void failOperation(std::string_view operation);
} // namespace detail

inline void checkOperation(std::string_view operation)
{
    if (detail::failureHook && detail::failureHook(operation))
        detail::failOperation(operation);
}

// Runs one step and swallows its platform error, for callers that carry on
// after a failed step.
template <class Step> bool guarded(Step &&step)
{
    try {
        step();
        return true;
    } catch (const PlatformError &) {
        return false;
    }
}

} // namespace platform
