/*
 * Advances tweens frame by frame. TweenRunner calls Step on its tweens in three engine phases, and
 * a tween reacts in its own phase by moving its position. Seek deals with the delay, endless loops
 * and the end, and Show turns the position into a curve value for the motion, then places the
 * parts. Ending a tween only sets a flag; the runner erases it after the late phase.
 */
#include "host/tweens/RunningTween.h"

#include "host/base/Fault.h"
#include "host/engine/Engine.h"
#include "host/engine/Time.h"

namespace Host {
namespace {

/// Keeps a tween of whole frames from lasting one frame more through rounding.
constexpr float RoundingSlack = 0.0001f;

} // namespace

RunningTween::RunningTween(const Owner& owner, const Owner& target, float duration,
                           std::unique_ptr<Tweens::IMotion> motion)
    : _owner(owner.GetLifetime()),
      _target(target.GetLifetime()),
      _motion(std::move(motion)),
      _duration(duration > 0 ? duration : 0) {}

void RunningTween::Step(TweenPhase phase) {
    if (phase != _phase || !_isPlaying || !IsActive()) {
        return;
    }
    const float seconds = _ignoresTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    // With time standing still nothing is shown, and the update callback is not called either.
    if (seconds <= 0) {
        return;
    }
    if (_isBackwards) {
        // Playing backwards bypasses Seek. At 0 the tween stops but has not ended, and its
        // completion callback is not called.
        _position = _position - seconds > RoundingSlack ? _position - seconds : 0;
        _isPlaying = _position > 0;
        Show();
    } else {
        Seek(_position + seconds);
    }
}

void RunningTween::Seek(float position) {
    _position = position;
    // Still in the delay: the position is kept, but the motion does not begin yet.
    if (position < -RoundingSlack) {
        return;
    }
    if (_loops == Tween::Forever) {
        // There and back is a whole number of loops of either kind, so the position never grows imprecise.
        _position = _duration > 0 ? std::fmod(position, 2 * _duration) : 0;
    } else if (position >= Length() - RoundingSlack) {
        Complete();
        return;
    }
    Show();
}

void RunningTween::Show() {
    if (_motion) {
        // Begin runs once, at the first Show and so after the delay; a restart does not repeat it.
        if (!std::exchange(_hasBegun, true)) {
            _motion->Begin();
        }
        // Example: duration 2, three Yoyo loops, position 3. Then lastLoop is 2, played 1.5 and
        // loop 1, which is odd, so time runs back and is 0.5. At the end, position 6, played is 3
        // but loop is capped at 2, so time is 1 and does not wrap to 0.
        const float lastLoop = static_cast<float>(_loops == Tween::Forever ? 1 : _loops - 1);
        const float played = _duration > 0 ? std::max(_position, 0.0f) / _duration : lastLoop + 1;
        const float loop = std::min(std::floor(played), lastLoop);
        const bool isReturning = _loopType == LoopType::Yoyo && static_cast<int>(loop) % 2 == 1;
        const float time = isReturning ? 1 - (played - loop) : played - loop;
        _motion->Apply(_curve ? _curve->Evaluate(time) : Evaluate(_ease, time));
    }
    for (const Part& part : _parts) {
        if (part.tween && part.tween->IsActive()) {
            // Gives the part its own clock: started at 2 with a delay of 0.5, it is at 0.5 when
            // the whole is at 3. Before its turn the value is negative and Seek shows nothing.
            part.tween->Seek(_position - part.start - part.tween->_delay);
        }
    }
    if (_onUpdate && IsActive()) {
        _onUpdate();
    }
}

void RunningTween::Kill() {
    _hasEnded = true;
    for (const Part& part : _parts) {
        if (part.tween) {
            part.tween->Kill();
        }
    }
}

void RunningTween::Complete() {
    // An endless tween has no final position, so completing it kills it without the completion
    // callback.
    if (!IsActive() || _loops == Tween::Forever) {
        Kill();
        return;
    }
    _position = Length();
    _isPlaying = false;
    Show();
    // The last update may have killed it.
    if (IsActive()) {
        // Set before the callback, which therefore finds the tween already inactive unless it is
        // kept alive.
        _hasEnded = !_isKeptAlive;
        if (_onComplete) {
            _onComplete();
        }
    }
}

void RunningTween::AddPart(RunningTween& part, float start) {
    // Stops the part from stepping itself; from now on the whole moves it through Seek.
    part._isPlaying = false;
    _parts.push_back({&part, start});
    // A part at 1 with a delay of 0.5 and a length of 2 stretches the whole to at least 3.5.
    _duration = std::max(_duration, start + part._delay + part.Length());
}

TweenRunner::TweenRunner() {
    App().RunInPhase(Phase::PhysicsTweens, [this] { Step(TweenPhase::Physics); });
    App().RunInPhase(Phase::Tweens, [this] { Step(TweenPhase::Normal); });
    App().RunInPhase(Phase::LateTweens, [this] {
        Step(TweenPhase::Late);
        // Erasing after Step has finished keeps the indexes in its loop valid.
        std::erase_if(tweens, [](const auto& tween) { return !tween->IsActive(); });
    });
}

void TweenRunner::Step(TweenPhase phase) {
    // What the callbacks start waits for the next step.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        try {
            // Reached by index because a callback may add tweens and reallocate the vector; the
            // tweens themselves stay in place behind their pointers.
            tweens[i]->Step(phase);
        } catch (const Fault& fault) {
            ReportFault(fault.what());
            // A tween that raises a Fault is stopped for good, and the others still get their
            // step.
            tweens[i]->Kill();
        }
    }
}

} // namespace Host
