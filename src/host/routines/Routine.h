#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

#include "host/base/Recycler.h"
#include "host/base/Ref.h"

namespace Host {

/// What a routine can `co_await`: see NextFrame, Wait and WaitRealTime.
struct Delay {
    float seconds = 0;
    bool isRealTime = false;
};

constexpr Delay NextFrame() {
    return {};
}

constexpr Delay Wait(float seconds) {
    return {seconds, false};
}

constexpr Delay WaitRealTime(float seconds) {
    return {seconds, true};
}

/// The result of a frame-stepped coroutine. It does nothing until it is handed to StartRoutine.
/// Write routines as methods and pass their arguments by value: a lambda's captures would not survive a wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Delay delay;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Delay next) {
            delay = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        // Legs, tweens and effects start routines every few frames, so their frames are recycled.
        static void* operator new(std::size_t size) { return Recycler::Take(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { Recycler::Give(frame, size); }
    };

    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (_coroutine) {
            _coroutine.destroy();
        }
    }

private:
    friend class RunningRoutine;

    explicit Routine(std::coroutine_handle<promise_type> coroutine) : _coroutine(coroutine) {}

    std::coroutine_handle<promise_type> _coroutine;
};

class RunningRoutine;

/// Stays safe after its routine has ended. Dropping it leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RunningRoutine> routine) : _routine(routine) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop();

private:
    Ref<RunningRoutine> _routine;
};

/// Runs the first stretch at once and the rest frame by frame, until the owner is destroyed. Unlike
/// Component::StartRoutine it goes on while the owner's object is inactive.
RoutineHandle StartRoutine(const Owner* owner, Routine routine);

} // namespace Host
