#pragma once

#include "core/states/StateMachine.h"
#include "services/runtime/ICoroutineRunner.h"

namespace GameCore::Scripts::Utilities::StateMachines {

/// A state machine that ticks itself once a frame.
class SelfRunningStateMachine : public StateMachine {
public:
    explicit SelfRunningStateMachine(Karvel::Scripts::ICoroutineRunner& coroutineRunner)
        : _coroutineRunner(coroutineRunner) {}

    bool IsRunning() const { return _runCoroutine.IsRunning(); }

    /// The first tick happens before this returns.
    virtual void Run();
    void Stop();

private:
    Host::Routine Tick();

    Karvel::Scripts::ICoroutineRunner& _coroutineRunner;
    Host::RoutineHandle _runCoroutine;
};

} // namespace GameCore::Scripts::Utilities::StateMachines
