#pragma once

#include <functional>

#include "host/base/Ref.h"
#include "host/math/Curve.h"
#include "host/tweens/Ease.h"

namespace Host {

class RunningTween;

enum class LoopType { Restart, Yoyo };

/// When in the frame a tween is stepped.
enum class TweenPhase { Normal, Late, Physics };

/// A handle to a tween or a delayed call; see Tweens.h for making one. It stays safe after its tween has ended, when
/// everything on it does nothing. Dropping it leaves the tween running.
/// The callbacks belong to the tween's owner, and may kill or start any tween.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(Ref<RunningTween> tween) : _tween(tween) {}

    /// The default is OutQuad.
    Tween SetEase(Ease ease) const;
    Tween SetEase(const Curve& curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetPhase(TweenPhase phase) const;
    /// Counts real time.
    Tween IgnoreTimeScale() const;
    /// Runs after every step, the last included.
    Tween OnUpdate(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;
    /// The tween pauses at its ends instead of ending, so that it can be played again.
    Tween KeepAlive() const;

    /// For a sequence: the part plays after everything so far.
    Tween Append(Tween part) const;

    /// True until it has completed or been killed.
    bool IsActive() const;
    bool IsPlaying() const;

    /// Ends it where it stands, without its completion.
    void Kill() const;
    /// Jumps to the end, runs the completion and ends it. One that loops for ever is only killed.
    void Complete() const;
    /// Kills this handle's tween and holds the next one instead: `_fade.Replace(Tweens::...)`.
    void Replace(Tween next);

    void Play() const;
    void Pause() const;
    /// Jumps to the start value and plays forwards, delay included.
    void Restart() const;
    /// From where it stands, without the delay.
    void PlayBackwards() const;

private:
    Ref<RunningTween> _tween;
};

} // namespace Host
