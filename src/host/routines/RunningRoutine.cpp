/*
 * Runs coroutines frame by frame. Start puts a routine in the runner's list and resumes it at once
 * up to its first wait; from then on the runner's callback counts the wait down and resumes it
 * when that is over. Stopping only sets a mark, and ended routines are erased after the pass,
 * never in the middle of it.
 */
#include "host/routines/RunningRoutine.h"

#include <memory>
#include <vector>

#include "host/base/Fault.h"
#include "host/engine/Engine.h"
#include "host/engine/Time.h"
#include "host/scene/Component.h"

namespace Host {
namespace {

/// Keeps a wait of whole frames from lasting one frame more through rounding.
constexpr float RoundingSlack = 0.0001f;

struct RoutineRunner {
    RoutineRunner() {
        App().RunInPhase(Phase::Routines, [this] {
            // A step may start further routines and grow the vector, which would invalidate
            // iterators. The routines themselves stay in place, as only their pointers move.
            for (std::size_t i = 0; i < routines.size(); ++i) {
                routines[i]->Step();
            }
            std::erase_if(routines, [](const auto& routine) { return !routine->IsRunning(); });
        });
    }

    std::vector<std::unique_ptr<RunningRoutine>> routines;
};

} // namespace

RoutineHandle RunningRoutine::Start(const Owner& owner, const Component* component, Routine routine) {
    RunningRoutine& running =
        *PerRun<RoutineRunner>().routines.emplace_back(new RunningRoutine(owner, component, std::move(routine)));
    running.Resume();
    return RoutineHandle(&running);
}

RunningRoutine::RunningRoutine(const Owner& owner, const Component* component, Routine routine)
    : _routine(std::move(routine)),
      _owner(owner.GetLifetime()),
      _component(component),
      _epoch(component ? component->_routineEpoch : 0) {}

bool RunningRoutine::IsRunning() const {
    return !_isStopped && _owner.IsAlive() && (!_component || _component->_routineEpoch == _epoch);
}

void RunningRoutine::Step() {
    // A routine that already ran in this frame, such as one started during this pass, begins its
    // countdown in the next.
    if (!IsRunning() || _suspendedInFrame == Time::FrameCount()) {
        return;
    }
    Delay& delay = _routine._coroutine.promise().delay;
    delay.seconds -= delay.isRealTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    if (delay.seconds <= RoundingSlack) {
        Resume();
    }
}

void RunningRoutine::Resume() {
    _suspendedInFrame = Time::FrameCount();
    _routine._coroutine.resume();
    if (_routine._coroutine.done()) {
        // Marked as ended before a stored exception is rethrown inside Guarded.
        _isStopped = true;
        if (const std::exception_ptr failure = _routine._coroutine.promise().failure) {
            Guarded([&failure] { std::rethrow_exception(failure); });
        }
    }
}

bool RoutineHandle::IsRunning() const {
    return _routine && _routine->IsRunning();
}

void RoutineHandle::Stop() {
    if (_routine) {
        _routine->Stop();
    }
}

RoutineHandle StartRoutine(const Owner* owner, Routine routine) {
    return RunningRoutine::Start(*owner, nullptr, std::move(routine));
}

} // namespace Host
