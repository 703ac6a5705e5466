/*
 * Switches groups of the creature's components on and off together, so that callers need not know
 * which parts belong to a state. Suspend stops play and freezes the legs, Withdraw plays the
 * disappearance and then deactivates the object, and ReappearAt reverses both. Withdraw and
 * ReappearAt share two tweens, which is what lets a return cut a withdrawal short.
 */
#include "creature/body/CreatureSystems.h"

#include "creature/attacks/CreatureAttackBehaviour.h"
#include "creature/body/BodyHeightAdjuster.h"
#include "creature/body/Creature.h"
#include "creature/body/CreatureMovement.h"
#include "creature/health/Health.h"
#include "creature/legs/Leg.h"
#include "creature/legs/LegRenderer.h"
#include "host/physics/CharacterController.h"
#include "host/tweens/Tweens.h"

namespace Karvel::Scripts::Game::Player {

namespace {
constexpr float WithdrawDuration = 0.4f;
constexpr std::array ReplantDirections{Host::Forward, Host::Back, Host::Right, Host::Left};
} // namespace

void CreatureSystems::Describe(Host::Fields& fields) {
    fields.Required("creature", _creature);
}

void CreatureSystems::SetMoving(bool isMoving) {
    _creature->GetBodyHeightAdjuster().ChangeActivityState(isMoving);
    _creature->GetCreatureMovement().SetEnabled(isMoving);
    // CreatureMovement also flips this switch when a climb starts or ends, so turning movement on
    // here enables the controller whatever the climbing flag says.
    _creature->GetCharacterController().SetEnabled(isMoving);
}

void CreatureSystems::SetFighting(bool isFighting) {
    _creature->GetCreatureAttackBehaviour().SetEnabled(isFighting);
    _creature->UpdateVisibilityForEnemy(isFighting);
}

void CreatureSystems::FreezeLegs() {
    for (const auto& leg : _creature->Legs()) {
        if (leg->GetObject().ActiveSelf()) {
            leg->SetFrozen(true);
        }
    }
}

void CreatureSystems::HideLegs(float duration, float delay) {
    for (const auto& leg : _creature->Legs()) {
        if (leg->GetObject().ActiveSelf()) {
            leg->GetLegRenderer().HideLegWithDuration(duration, delay);
        }
    }
}

void CreatureSystems::RegrowLegs() {
    for (const auto& leg : _creature->Legs()) {
        if (leg->GetObject().ActiveSelf()) {
            // The foot is moved before the leg is shown, so the leg grows towards its new place.
            // The direction is picked anew for each leg. A frozen leg stays frozen until the
            // callback below runs.
            leg->UpdatePositionByDistance(false, Host::Random::Pick(ReplantDirections));
            // The creature walks on while the legs grow back, and a leg that it left behind steps as soon as it may.
            leg->GetLegRenderer().ShowLeg({leg.Get(), [shown = leg.Get()] {
                                               shown->SetFrozen(false);
                                               shown->CatchUp();
                                           }});
        }
    }
}

void CreatureSystems::Suspend() {
    SetInPlay(false);
    FreezeLegs();
}

// Leaves health, fighting and movement as they are; taking those out of play is the work of
// Suspend.
void CreatureSystems::Withdraw(Host::Callback<> onGone) {
    HideLegs(WithdrawDuration, 0);

    Host::Transform& sphere = _creature->SphereTransform();
    // An earlier shrink may have been interrupted, so the scale is put back to full before the new
    // one starts.
    sphere.SetLocalScale(1);
    _sphereScaleTween.Replace(Host::Tweens::Scale(this, sphere, 0.0f, ShrinkDuration).SetDelay(ShrinkDelay));
    // The object is already inactive and its enemies forgotten when onGone runs, so the callback
    // may bring the creature back with ReappearAt.
    _delayTween.Replace(Host::Tweens::After(this, WithdrawDuration, [this, onGone = std::move(onGone)] {
        _creature->GetObject().SetActive(false);
        _creature->GetCreatureAttackBehaviour().ForgetEnemies();
        onGone();
    }));
}

void CreatureSystems::ReappearAt(const Host::Vec3& position) {
    // Must come first: a pending withdrawal would otherwise deactivate the creature after its
    // return. Its onGone is then not called.
    _delayTween.Kill();
    const float height = _creature->CurrentSettings().LegsStartHeight();
    // With a start height of 0.15, a position at height 0 is raised to 0.15, while one at 2 is
    // used unchanged.
    _creature->GetTransform().SetPosition(position.y < height ? position + Host::Up * height : position);
    _creature->GetObject().SetActive(true);

    // The shrink is stopped before the scale is restored, or it would go on overwriting it.
    _sphereScaleTween.Kill();
    _creature->SphereTransform().SetLocalScale(1);

    // Play resumes at once, while the legs are still frozen and growing back.
    SetInPlay(true);
    RegrowLegs();
}

void CreatureSystems::SetInPlay(bool isInPlay) {
    _creature->GetHealth().ChangeState(isInPlay);
    SetFighting(isInPlay);
    SetMoving(isInPlay);
}

} // namespace Karvel::Scripts::Game::Player
