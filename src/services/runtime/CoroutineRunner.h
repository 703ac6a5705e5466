#pragma once

#include "core/states/ICoroutineRunner.h"
#include "host/Host.h"

namespace Karvel::Scripts::Services::Coroutines {

class CoroutineRunner final : public Host::Component, public ICoroutineRunner {
public:
    Host::RoutineHandle StartCoroutine(const Host::Owner* owner, Host::Routine routine) override {
        return Host::StartRoutine(owner, std::move(routine));
    }

    void StopCoroutine(Host::RoutineHandle handle) override { handle.Stop(); }
};

} // namespace Karvel::Scripts::Services::Coroutines
