#pragma once

#include "core/states/ICoroutineRunner.h"
#include "host/Host.h"

namespace Karvel::Scripts::Services::Coroutines {

class CoroutineRunner final : public Host::Component, public ICoroutineRunner {
public:
    Host::RoutineHandle StartCoroutine(const Host::Owner* owner, Host::Routine routine) override {
        return Host::StartRoutine(owner, std::move(routine));
    }

    /// The runner has no routines of its own, so a name finds none: it says so and starts nothing.
    Host::RoutineHandle StartCoroutine(std::string_view methodName) override;

    void StopCoroutine(Host::RoutineHandle handle) override { handle.Stop(); }

    /// Nothing can have been started by a name, so nothing stops.
    void StopCoroutine(std::string_view /*methodName*/) override {}
};

} // namespace Karvel::Scripts::Services::Coroutines
