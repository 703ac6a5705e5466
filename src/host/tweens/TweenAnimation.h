#pragma once

#include <optional>

#include "host/scene/Component.h"
#include "host/tweens/Tween.h"

namespace Host {

/// A tween that is authored on an object and can be played again and again, in either direction.
/// A derived class says what is animated.
class TweenAnimation : public Component {
public:
    void Describe(Fields& fields) override;

    float Duration() const { return _duration; }
    float Delay() const { return _delay; }
    bool IsPlaying() const { return _tween.IsPlaying(); }

    void Play() { GetTween().Play(); }
    void Pause() { GetTween().Pause(); }
    void TogglePause();
    /// Shows the start at once and plays from there, delay included.
    void Restart() { GetTween().Restart(); }
    void PlayBackwards() { GetTween().PlayBackwards(); }

private:
    void OnCreate() override;

    /// The progress is eased, so it may leave [0, 1].
    virtual void Apply(float progress) = 0;

    Tween GetTween();

    float _duration = 1;
    float _delay = 0;
    Ease _ease = Ease::OutQuad;
    /// Takes the place of the ease.
    std::optional<Curve> _curve;
    /// -1 for ever.
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    bool _ignoreTimeScale = false;
    /// Plays when the object is created.
    bool _autoPlay = false;
    Tween _tween;
};

/// Animates the object's transform between two values, `from` and `to`, which are relative to what is authored.
/// The one that is left out is the authored state.
class TransformAnimation : public TweenAnimation {
public:
    void Describe(Fields& fields) override;

protected:
    explicit TransformAnimation(const Vec3& neutral) : _from(neutral), _to(neutral) {}

    Vec3 At(float progress) const { return LerpUnclamped(_from, _to, progress); }

private:
    Vec3 _from;
    Vec3 _to;
};

/// The values are added to the local position.
class MoveAnimation final : public TransformAnimation {
public:
    MoveAnimation() : TransformAnimation(Zero) {}

private:
    void OnLoaded() override { _rest = GetTransform().LocalPosition(); }
    void Apply(float progress) override { GetTransform().SetLocalPosition(_rest + At(progress)); }

    Vec3 _rest;
};

/// The values are Euler angles about the parent's axes, and may go beyond a full turn.
class RotateAnimation final : public TransformAnimation {
public:
    RotateAnimation() : TransformAnimation(Zero) {}

private:
    void OnLoaded() override { _rest = GetTransform().LocalRotation(); }
    void Apply(float progress) override { GetTransform().SetLocalRotation(Euler(At(progress)) * _rest); }

    Quat _rest;
};

/// The values multiply the local scale.
class ScaleAnimation final : public TransformAnimation {
public:
    ScaleAnimation() : TransformAnimation(One) {}

private:
    void OnLoaded() override { _rest = GetTransform().LocalScale(); }
    void Apply(float progress) override { GetTransform().SetLocalScale(_rest * At(progress)); }

    Vec3 _rest;
};

} // namespace Host
