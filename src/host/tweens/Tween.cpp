/*
 * Lets the game configure and control a RunningTween through a handle. Calls on an empty handle or
 * a tween that is no longer active do nothing, so a handle may outlast its tween. The setters
 * change the shared tween and not the handle, which is why they are const, and they return a copy
 * for chaining.
 */
#include "host/tweens/Tween.h"

#include "host/tweens/RunningTween.h"

namespace Host {

Tween Tween::SetEase(Ease ease) const {
    if (IsActive()) {
        _tween->_ease = ease;
    }
    return *this;
}

Tween Tween::SetEase(const Curve& curve) const {
    if (IsActive()) {
        // A curve wins over an Ease in RunningTween::Show, even over one that is set later.
        _tween->_curve = curve;
    }
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (IsActive()) {
        _tween->_delay = std::max(seconds, 0.0f);
        // The delay is the stretch below 0: a delay of 2 puts the position at -2. Setting it on a
        // tween under way therefore sends it back to the start.
        _tween->_position = -_tween->_delay;
    }
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (IsActive()) {
        // Any negative count means forever, and 0 counts as 1.
        _tween->_loops = count < 0 ? Forever : std::max(count, 1);
        _tween->_loopType = type;
    }
    return *this;
}

Tween Tween::SetPhase(TweenPhase phase) const {
    if (IsActive()) {
        _tween->_phase = phase;
    }
    return *this;
}

Tween Tween::IgnoreTimeScale() const {
    if (IsActive()) {
        _tween->_ignoresTimeScale = true;
    }
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    if (IsActive()) {
        _tween->_onUpdate = std::move(callback);
    }
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (IsActive()) {
        _tween->_onComplete = std::move(callback);
    }
    return *this;
}

Tween Tween::KeepAlive() const {
    if (IsActive()) {
        // After completing, the tween stays active, so Restart and PlayBackwards still work on it.
        // It remains with the runner until it is killed or its owner or target is gone.
        _tween->_isKeptAlive = true;
    }
    return *this;
}

Tween Tween::Append(Tween part) const {
    if (IsActive() && part.IsActive()) {
        // The part starts where one pass of the whole ends now, and AddPart then extends that.
        // Appending 1 second and then 2 to an empty sequence starts them at 0 and 1 and makes it
        // last 3.
        _tween->AddPart(*part._tween, _tween->_duration);
    }
    return *this;
}

bool Tween::IsActive() const {
    return _tween && _tween->IsActive();
}

bool Tween::IsPlaying() const {
    return IsActive() && _tween->_isPlaying;
}

void Tween::Kill() const {
    if (IsActive()) {
        _tween->Kill();
    }
}

void Tween::Complete() const {
    if (IsActive()) {
        _tween->Complete();
    }
}

void Tween::Replace(Tween next) {
    // The old tween must be killed while the handle still refers to it, or it would play on
    // alongside the next.
    Kill();
    *this = next;
}

void Tween::Play() const {
    if (IsActive()) {
        _tween->_isPlaying = true;
    }
}

void Tween::Pause() const {
    if (IsActive()) {
        _tween->_isPlaying = false;
    }
}

void Tween::Restart() const {
    if (IsActive()) {
        // The delay is waited out again, but Show puts the motion at its starting value right
        // away, as it treats a negative position as 0.
        _tween->_position = -_tween->_delay;
        _tween->_isBackwards = false;
        _tween->_isPlaying = true;
        _tween->Show();
    }
}

void Tween::PlayBackwards() const {
    if (IsActive()) {
        // Runs back from the current position, through earlier loops as well, and stops at 0.
        _tween->_isBackwards = true;
        _tween->_isPlaying = true;
    }
}

} // namespace Host
