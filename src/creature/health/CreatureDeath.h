#pragma once

#include <vector>

#include "creature/Declarations.h"
#include "host/Host.h"
#include "host/tweens/Tween.h"

namespace Karvel::Scripts::Game::Player {

/// Lays the creature down when its health runs out and gets it up again on a revive. It also shields the creature
/// during the attacks that ask for that.
class CreatureDeath final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(IGameMediator& gameMediator) { _gameMediator = &gameMediator; }

    /// When set, the level never hears of a death: the creature gets up by itself.
    bool ShouldInstantRevive() const { return _shouldInstantRevive; }
    void SetShouldInstantRevive(bool shouldRevive) { _shouldInstantRevive = shouldRevive; }

    Host::Event<> InstantRevived;

private:
    void OnCreate() override;

    void OnCreatureDying();
    void KillCreature();
    /// Takes movement and fighting away and lets the legs go limp.
    void StopCreatureSystems();
    void LayDown();
    void ReviveCreature();
    void ReEnableCreatureSystems();
    void OnCreatureStartedAttack(CreatureAttack& attack);
    void OnCreatureFinishedAttack();

    Host::Ref<Health> _health;
    Host::Ref<Creature> _creature;
    /// The limp wobble of a leg, then those of its sub-legs.
    std::vector<const LegAnimationSetting*> _animationSettings;
    Host::Ref<WalkingFloorAdjuster> _walkingFloorAdjuster;

    IGameMediator* _gameMediator = nullptr;
    Host::Tween _layDownTween;
    Host::Tween _delayTween;
    bool _shouldInstantRevive = false;
    bool _isDead = false;
};

} // namespace Karvel::Scripts::Game::Player
