/*
 * Animates a pickup on its way to the collector. Play pauses the idle animations and lets the
 * object pop out, swell and perhaps spin, and then FlyTo carries it to a point above the collector
 * and calls back. OnEnable and OnDisable restore the starting state and stop the tweens, so that
 * the object can be used again.
 */
#include "world/pickups/CollectAnimation.h"

#include "host/tweens/TweenAnimation.h"
#include "host/tweens/Tweens.h"

namespace Karvel::Scripts::Game::World {

namespace {

// As shares of the pop-out's duration.
constexpr float SwellShare = 0.75f;
// Follows the swell, so scaling ends at 0.75 + 0.4 = 1.15 of the pop-out's duration, when the
// flight has already begun.
constexpr float ShrinkShare = 0.4f;
constexpr float SpinShare = 0.8f;

constexpr Host::Vec2 MinMaxSpin{400, 500};
constexpr Host::Vec3 GoalOffset{0, 2, 0};
constexpr float ArrivalDistance = 0.1f;

} // namespace

void CollectAnimation::Describe(Host::Fields& fields) {
    fields.Optional("moveAnimations", _moveAnimations);
    fields.Optional("moveUpDuration", _moveUpDuration);
    fields.Optional("moveUpEase", _moveUpEase);
    fields.Optional("xMoveUpOffsetMultiplier", _xMoveUpOffsetMultiplier);
    fields.Optional("yMoveUpOffset", _yMoveUpOffset);
    fields.Optional("zMoveUpOffsetMultiplier", _zMoveUpOffsetMultiplier);
    fields.Optional("shouldRotate", _shouldRotate);
    fields.Optional("moveDownSpeed", _moveDownSpeed);
    fields.Optional("minMaxScale", _minMaxScale);
}

void CollectAnimation::Play(Host::Transform& collectorTransform, const Host::Callback<>& onComplete) {
    using Host::Random::Range;
    // Paused so that they do not work against the tweens below. OnEnable starts them again.
    for (const auto& animation : _moveAnimations) {
        animation->Pause();
    }

    const Host::Vec3 position = GetTransform().Position();
    const Host::Vec3 away = position - collectorTransform.Position();
    // The sideways offsets grow with the distance from the collector. On an axis where both stand
    // level, the offset is zero.
    const Host::Vec3 popOut{away.x * Range(_xMoveUpOffsetMultiplier), Range(_yMoveUpOffset),
                            away.z * Range(_zMoveUpOffsetMultiplier)};
    // The collector's position is read when the pop-out ends, and the flight does not follow it
    // after that. If the collector is gone by then, the object returns to where it started, 2
    // higher.
    const auto fly = [this, collector = Host::Ref(&collectorTransform), position, onComplete] {
        StopAllRoutines();
        StartRoutine(FlyTo((collector ? collector->Position() : position) + GoalOffset, onComplete));
    };
    _moveTween.Replace(Host::Tweens::Move(this, GetTransform(), position + popOut, _moveUpDuration)
                           .SetEase(_moveUpEase)
                           .OnComplete(fly));

    const auto shrink = [this] {
        _scaleTween = Host::Tweens::Scale(this, GetTransform(), _minMaxScale.x, ShrinkShare * _moveUpDuration)
                          .SetEase(Host::Ease::InSine);
    };
    _scaleTween.Replace(Host::Tweens::Scale(this, GetTransform(), _minMaxScale.y, SwellShare * _moveUpDuration)
                            .SetEase(_moveUpEase)
                            .OnComplete(shrink));

    if (_shouldRotate) {
        _rotationTween.Replace(
            Host::Tweens::LocalRotateBy(this, GetTransform(), {Range(MinMaxSpin), 0, 0}, SpinShare * _moveUpDuration)
                .SetEase(Host::Ease::OutSine));
    }
}

void CollectAnimation::OnEnable() {
    for (const auto& animation : _moveAnimations) {
        if (!animation->IsPlaying()) {
            animation->Restart();
        }
    }
    GetTransform().SetLocalPosition(_initialLocalPosition);
    GetTransform().SetLocalScale(Host::One);
}

void CollectAnimation::OnDisable() {
    _moveTween.Kill();
    _scaleTween.Kill();
    _rotationTween.Kill();
}

// Goal and callback are taken by value, because the routine runs on over later frames, when the
// caller's own are gone.
Host::Routine CollectAnimation::FlyTo(Host::Vec3 goal, Host::Callback<> onComplete) {
    Host::Transform& transform = GetTransform();
    // Needs a moveDownSpeed above zero: otherwise a goal further off than 0.1 is never reached and
    // the callback never comes.
    while (Host::Distance(transform.Position(), goal) > ArrivalDistance) {
        transform.SetPosition(Host::MoveTowards(transform.Position(), goal, _moveDownSpeed * Host::Time::DeltaTime()));
        co_await Host::NextFrame();
    }
    // The shrinking may still be under way on a short flight.
    _scaleTween.Kill();
    // Comes last, so that nothing here touches the object once the caller has been told.
    onComplete();
}

} // namespace Karvel::Scripts::Game::World
