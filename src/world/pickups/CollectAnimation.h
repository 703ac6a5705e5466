#pragma once

#include <vector>

#include "host/Host.h"
#include "host/tweens/Tween.h"

namespace Host {
class TweenAnimation;
}

namespace Karvel::Scripts::Game::World {

/// Makes a pickup's visual pop up and away from its collector, then fly into it.
class CollectAnimation final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

    void Play(Host::Transform& collectorTransform, const Host::Callback<>& onComplete);

private:
    void OnCreate() override { _initialLocalPosition = GetTransform().LocalPosition(); }
    void OnEnable() override;
    void OnDisable() override;

    Host::Routine FlyTo(Host::Vec3 goal, Host::Callback<> onComplete);

    std::vector<Host::Ref<Host::TweenAnimation>> _moveAnimations;
    float _moveUpDuration = 0.5f;
    Host::Ease _moveUpEase = Host::Ease::OutBack;
    Host::Vec2 _xMoveUpOffsetMultiplier{0.1f, 0.75f};
    Host::Vec2 _yMoveUpOffset{0.5f, 2};
    Host::Vec2 _zMoveUpOffsetMultiplier{0.1f, 0.75f};
    bool _shouldRotate = false;
    float _moveDownSpeed = 15;
    /// The final scale, and the peak before it.
    Host::Vec2 _minMaxScale{0.5f, 1.3f};
    Host::Tween _moveTween;
    Host::Tween _scaleTween;
    Host::Tween _rotationTween;
    Host::Vec3 _initialLocalPosition;
};

} // namespace Karvel::Scripts::Game::World
