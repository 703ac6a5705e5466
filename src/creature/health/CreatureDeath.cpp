#include "creature/health/CreatureDeath.h"

#include "creature/attacks/CreatureAttack.h"
#include "creature/attacks/CreatureAttackBehaviour.h"
#include "creature/body/BodyHeightAdjuster.h"
#include "creature/body/Creature.h"
#include "creature/body/CreatureSystems.h"
#include "creature/body/WalkingFloorAdjuster.h"
#include "creature/health/Health.h"
#include "creature/legs/Leg.h"
#include "creature/legs/LegAnimationSetting.h"
#include "creature/legs/LegRenderer.h"
#include "flow/IGameMediator.h"
#include "host/tweens/TweenAnimation.h"
#include "host/tweens/Tweens.h"

namespace Karvel::Scripts::Game::Player {

namespace {
constexpr float InstantReviveDelay = 2;
constexpr float LayDownDuration = 1.25f;
/// A body higher than this is not down on the ground.
constexpr float LiftedAboveFloor = 0.1f;
} // namespace

void CreatureDeath::Describe(Host::Fields& fields) {
    fields.Required("health", _health);
    fields.Required("creature", _creature);
    fields.Required("animationSettings", _animationSettings);
    fields.Required("walkingFloorAdjuster", _walkingFloorAdjuster);
    if (_animationSettings.empty()) {
        fields.Fail("the legs need a limp animation");
    }
}

void CreatureDeath::OnCreate() {
    _health->Dying.Add(this, &CreatureDeath::OnCreatureDying);
    _creature->GetCreatureAttackBehaviour().Attacking.Add(this, &CreatureDeath::OnCreatureStartedAttack);
    _creature->GetCreatureAttackBehaviour().FinishedAttack.Add(this, &CreatureDeath::OnCreatureFinishedAttack);
    _gameMediator->OnReviveRequested.Add(this, &CreatureDeath::ReviveCreature);
}

void CreatureDeath::OnCreatureDying() {
    _isDead = true;
    if (!_shouldInstantRevive) {
        _gameMediator->CreatureDied();
    }
    KillCreature();
    if (_shouldInstantRevive) {
        _delayTween.Replace(Host::Tweens::After(this, InstantReviveDelay, [this] {
            ReviveCreature();
            InstantRevived.Raise();
        }));
    }
}

void CreatureDeath::KillCreature() {
    _creature->VisualTweenAnimation().Pause();
    StopCreatureSystems();
    LayDown();
}

void CreatureDeath::StopCreatureSystems() {
    _creature->Systems().SetMoving(false);
    _creature->Systems().SetFighting(false);
    for (const auto& leg : _creature->Legs()) {
        leg->SetFrozen(true);
        if (!leg->GetObject().ActiveInHierarchy()) {
            continue;
        }
        leg->GetLegRenderer().SetAnimationSetting(*_animationSettings.front());
        for (std::size_t index = 1; const auto& subLeg : leg->GetLegRenderer().SubLegs()) {
            subLeg->SetAnimationSetting(*_animationSettings[std::min(index++, _animationSettings.size() - 1)]);
        }
    }
}

void CreatureDeath::LayDown() {
    // Even an inactive adjuster would lift the body off the floor again, towards its place above the root.
    _creature->GetBodyHeightAdjuster().SetEnabled(false);
    const float floor = _walkingFloorAdjuster->CurrentFloorYPosition();
    _layDownTween.Replace(
        Host::Tweens::MoveY(this, _creature->VisualTransform(), floor, LayDownDuration).SetEase(Host::Ease::InBack));
}

void CreatureDeath::ReviveCreature() {
    _isDead = false;
    // A creature revived on its way down would otherwise go on sinking to the floor as it walks off.
    _layDownTween.Kill();
    _creature->VisualTweenAnimation().Play();
    _health->InitializeHp(true);
    ReEnableCreatureSystems();
}

void CreatureDeath::ReEnableCreatureSystems() {
    _creature->GetBodyHeightAdjuster().SetEnabled(true);
    _creature->Systems().SetMoving(true);
    _creature->Systems().SetFighting(true);
    for (const auto& leg : _creature->Legs()) {
        leg->SetFrozen(false);
        if (leg->GetObject().ActiveInHierarchy()) {
            leg->GetLegRenderer().ShowLegWithDuration(0);
        }
    }
}

void CreatureDeath::OnCreatureStartedAttack(CreatureAttack& attack) {
    if (!attack.TakeDamageWhileInAttack()) {
        _health->ChangeState(false);
    }
}

void CreatureDeath::OnCreatureFinishedAttack() {
    // An attack that ends on a dead creature may have given it its movement back and lifted its body: one that is not
    // down on the ground lies down again.
    if (_isDead && _creature->VisualTransform().Position().y > LiftedAboveFloor) {
        KillCreature();
    }
    _health->ChangeState(true);
}

} // namespace Karvel::Scripts::Game::Player
