/*
 * Plays an authored animation through a single tween, which is built from the described fields
 * when a control first needs it. The controls go through GetTween, so they act on the same tween,
 * and its eased progress reaches the derived class through Apply.
 */
#include "host/tweens/TweenAnimation.h"

#include "host/content/Fields.h"
#include "host/tweens/Tweens.h"

namespace Host {

void TweenAnimation::Describe(Fields& fields) {
    fields.Optional("duration", _duration);
    fields.Optional("delay", _delay);
    fields.Optional("ease", _ease);
    fields.Optional("curve", _curve);
    fields.Optional("loops", _loops);
    fields.Optional("loopType", _loopType);
    fields.Optional("ignoreTimeScale", _ignoreTimeScale);
    fields.Optional("autoPlay", _autoPlay);
}

void TweenAnimation::TogglePause() {
    if (IsPlaying()) {
        Pause();
    } else {
        Play();
    }
}

void TweenAnimation::OnCreate() {
    // Somebody who was created earlier may have taken charge of it already.
    if (_autoPlay && !_tween.IsActive()) {
        Restart();
    }
}

Tween TweenAnimation::GetTween() {
    if (!_tween.IsActive()) {
        _tween = Tweens::Progress(this, _duration, [this](float progress) { Apply(progress); });
        // Kept alive and paused, it waits for a control to start it and can be replayed after
        // reaching an end.
        _tween.SetDelay(_delay).SetEase(_ease).SetLoops(_loops, _loopType).KeepAlive().Pause();
        // This comes after the named ease is set, so that the curve has the last word.
        if (_curve) {
            _tween.SetEase(*_curve);
        }
        if (_ignoreTimeScale) {
            _tween.IgnoreTimeScale();
        }
    }
    return _tween;
}

void TransformAnimation::Describe(Fields& fields) {
    TweenAnimation::Describe(fields);
    fields.Optional("from", _from);
    fields.Optional("to", _to);
}

} // namespace Host
