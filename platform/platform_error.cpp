#include "platform/platform_error.h"

#include <string>

namespace platform {

namespace detail {
FailureHook failureHook;

void failOperation(std::string_view operation)
{
    throw PlatformError(std::string(operation) + " failed");
}
} // namespace detail

void setFailureHook(FailureHook hook)
{
    detail::failureHook = std::move(hook);
}

} // namespace platform
