/*
 * Holds the one process-wide hook that guarded() asks before a step.
 */
#include "platform/platform_error.h"

namespace platform {

namespace detail {
FailureHook failureHook;
} // namespace detail

void setFailureHook(FailureHook hook)
{
    detail::failureHook = std::move(hook);
}

} // namespace platform
