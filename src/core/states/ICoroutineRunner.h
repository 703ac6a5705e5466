#pragma once

#include <string_view>

#include "host/routines/Routine.h"

namespace Karvel::Scripts::Services::Coroutines {

/// Runs routines that go on while the object that started them is inactive.
class ICoroutineRunner {
public:
    virtual ~ICoroutineRunner() = default;

    /// The routine ends with its owner; one that is owned by Host::App() outlives every scene.
    virtual Host::RoutineHandle StartCoroutine(const Host::Owner* owner, Host::Routine routine) = 0;
    /// Starts the runner's own routine of that name.
    virtual Host::RoutineHandle StartCoroutine(std::string_view methodName) = 0;
    virtual void StopCoroutine(Host::RoutineHandle handle) = 0;
    /// Stops every routine that was started by that name.
    virtual void StopCoroutine(std::string_view methodName) = 0;
};

} // namespace Karvel::Scripts::Services::Coroutines
