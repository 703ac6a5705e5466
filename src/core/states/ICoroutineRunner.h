#pragma once

#include "host/routines/Routine.h"

namespace Karvel::Scripts::Services::Coroutines {

/// Runs routines that go on while the object that started them is inactive.
class ICoroutineRunner {
public:
    virtual ~ICoroutineRunner() = default;

    /// The routine ends with its owner; one that is owned by Host::App() outlives every scene.
    virtual Host::RoutineHandle StartCoroutine(const Host::Owner* owner, Host::Routine routine) = 0;
    virtual void StopCoroutine(Host::RoutineHandle handle) = 0;
};

} // namespace Karvel::Scripts::Services::Coroutines
