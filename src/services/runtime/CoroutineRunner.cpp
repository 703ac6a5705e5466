/*
 * Answers a request to start by name with an error in the log and an empty handle.
 */
#include "services/runtime/CoroutineRunner.h"

#include <fmt/format.h>

namespace Karvel::Scripts::Services::Coroutines {

Host::RoutineHandle CoroutineRunner::StartCoroutine(std::string_view methodName) {
    Host::Log::Error(fmt::format("The coroutine runner has no routine named {}", methodName));
    return {};
}

} // namespace Karvel::Scripts::Services::Coroutines
