#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "host/tweens/Tweens.h"

namespace Host {

/// A tween between its start and its end. Tween is the handle that the game holds.
class RunningTween final : public Owner {
public:
    RunningTween(const Owner& owner, const Owner& target, float duration, std::unique_ptr<Tweens::IMotion> motion);

    bool IsActive() const { return !_hasEnded && _owner.IsAlive() && _target.IsAlive(); }
    bool Targets(const Owner& target) const { return _target == target.GetLifetime(); }

    /// Moves on by the frame's time, if this is its phase.
    void Step(TweenPhase phase);

    void Kill();
    void Complete();

private:
    friend class Tween;

    struct Part {
        Ref<RunningTween> tween;
        float start;
    };

    float Length() const { return _duration * static_cast<float>(_loops); }
    void AddPart(RunningTween& part, float start);
    void Seek(float position);
    void Show();

    Lifetime _owner;
    Lifetime _target;
    std::unique_ptr<Tweens::IMotion> _motion;
    std::vector<Part> _parts;
    std::function<void()> _onUpdate;
    std::function<void()> _onComplete;

    float _duration;
    float _delay = 0;
    Ease _ease = Ease::OutQuad;
    std::optional<Curve> _curve;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    TweenPhase _phase = TweenPhase::Normal;
    bool _ignoresTimeScale = false;
    bool _isKeptAlive = false;

    /// Seconds played over all loops; below 0 during the delay.
    float _position = 0;
    bool _hasBegun = false;
    bool _isPlaying = true;
    bool _isBackwards = false;
    bool _hasEnded = false;
};

/// Owns and steps every tween, in the order they were made, as PerRun<TweenRunner>().
struct TweenRunner {
    TweenRunner();

    void Step(TweenPhase phase);

    std::vector<std::unique_ptr<RunningTween>> tweens;
};

} // namespace Host
