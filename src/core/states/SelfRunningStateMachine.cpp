#include "core/states/SelfRunningStateMachine.h"

#include "host/base/Fault.h"

namespace GameCore::Scripts::Utilities::StateMachines {

void SelfRunningStateMachine::Run() {
    if (!IsRunning()) {
        _runCoroutine = _coroutineRunner.StartCoroutine(this, Tick());
    }
}

void SelfRunningStateMachine::Stop() {
    _coroutineRunner.StopCoroutine(std::exchange(_runCoroutine, {}));
}

Host::Routine SelfRunningStateMachine::Tick() {
    while (true) {
        // A fault spoils one step, and must not end the machine with it.
        Host::Guarded([this] { UpdateState(); });
        Host::Guarded([this] { UpdateTransitionState(); });
        co_await Host::NextFrame();
    }
}

} // namespace GameCore::Scripts::Utilities::StateMachines
