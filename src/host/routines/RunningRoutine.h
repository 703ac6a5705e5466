#pragma once

#include "host/routines/Routine.h"

namespace Host {

class Component;

/// A routine between its start and its end.
class RunningRoutine final : public Owner {
public:
    /// With a component, the routine also ends when that stops all of its routines.
    static RoutineHandle Start(const Owner& owner, const Component* component, Routine routine);

    RunningRoutine(const Owner& owner, const Component* component, Routine routine);

    static void* operator new(std::size_t size) { return Recycler::Take(size); }
    static void operator delete(void* routine, std::size_t size) noexcept { Recycler::Give(routine, size); }

    bool IsRunning() const;
    void Stop() { _isStopped = true; }

    /// Resumes it if its wait is over.
    void Step();

private:
    void Resume();

    Routine _routine;
    Lifetime _owner;
    const Component* _component;
    std::uint32_t _epoch;
    std::uint64_t _suspendedInFrame = 0;
    bool _isStopped = false;
};

} // namespace Host
