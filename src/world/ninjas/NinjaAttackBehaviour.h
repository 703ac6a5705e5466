/*
 * Declares the strike of a controlled ninja, split into a check, a wind-up and a delayed blow.
 */
#pragma once

#include "host/Host.h"
#include "host/tweens/Tween.h"
#include "services/ServicesFwd.h"

namespace Host {
class Animator;
} // namespace Host

namespace Karvel::Scripts::Game::Player {
class FollowingCamera;
} // namespace Karvel::Scripts::Game::Player

namespace Karvel::Scripts::Game::World {

class IAttackable;
class ICollectiblesFactory;
class NinjaMovement;

/// Strikes down every enemy that a controlled ninja runs into, but for a boss.
class NinjaAttackBehaviour final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(Player::FollowingCamera& followingCamera, IHapticsService& hapticsService,
                   ICollectiblesFactory& collectiblesFactory);

    // Opens the way for strikes: until this is called, colliders entering the trigger are ignored.
    void Activate() { _isActive = true; }
    void Deactivate() { _isActive = false; }

private:
    void OnTriggerEnter(Host::Collider& other) override;

    bool IsInLineOfStrike(const IAttackable& attackable) const;
    void WindUp(IAttackable& attackable);
    void LandBlow(IAttackable& attackable);

    Host::Ref<NinjaMovement> _ninjaMovement;
    Host::Ref<Host::Animator> _animator;
    // Seconds between wind-up and blow, and also the length of the camera's zoom.
    float _attackDelay = 0.2f;
    Host::Ref<Host::Collider> _attackTrigger;
    // Layers the line-of-strike ray can hit. It must include the enemies' own, or no strike ever
    // begins.
    Host::LayerMask _hitMask;
    // The bounds from which LandBlow draws the number of coins.
    Host::Int2 _minMaxCoinsToSpawn{3, 5};
    Player::FollowingCamera* _followingCamera = nullptr;
    IHapticsService* _hapticsService = nullptr;
    ICollectiblesFactory* _collectiblesFactory = nullptr;
    // Holds the pending blow.
    Host::Tween _delayTween;
    bool _isActive = false;
};

} // namespace Karvel::Scripts::Game::World
