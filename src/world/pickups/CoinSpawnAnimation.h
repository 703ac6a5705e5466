#pragma once

#include "host/Host.h"
#include "host/tweens/Tween.h"

namespace Karvel::Scripts::Game::World {

/// A dropped coin's hops to a random spot where it can be reached.
class CoinSpawnAnimation final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

    void Play(const Host::Callback<>& onComplete);

private:
    float _jumpRadius = 3;
    float _jumpOffsetPercentage = 0.3f;
    float _jumpDuration = 1.5f;
    float _jumpPower = 2;
    int _jumpsNumber = 2;
    Host::Curve _jumpEase;
    Host::Tween _jumpTween;
};

} // namespace Karvel::Scripts::Game::World
