#pragma once

#include "core/states/ICoroutineRunner.h"
#include "core/states/StateMachine.h"

namespace GameCore::Scripts::Utilities::StateMachines {

using Karvel::Scripts::Services::Coroutines::ICoroutineRunner;

/// A state machine that ticks itself once a frame.
class SelfRunningStateMachine : public StateMachine {
public:
    explicit SelfRunningStateMachine(ICoroutineRunner& coroutineRunner) : _coroutineRunner(coroutineRunner) {}

    bool IsRunning() const { return _runCoroutine.IsRunning(); }

    /// The first tick happens before this returns.
    virtual void Run();
    void Stop();

private:
    Host::Routine Tick();

    ICoroutineRunner& _coroutineRunner;
    Host::RoutineHandle _runCoroutine;
};

} // namespace GameCore::Scripts::Utilities::StateMachines
