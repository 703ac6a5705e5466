/*
 * Moves the creature into a ninja and out again. A touch leads to JumpOnto, which suspends the
 * creature's systems and tweens it over; on landing the systems withdraw and then call
 * StartControl, which hands the camera and control to the ninja. The ninja's death brings back
 * fever mode, the camera and the creature itself. _currentNinja is set from the jump until that
 * death, and blocks a second takeover in between.
 */
#include "creature/behaviours/ControlBehaviour.h"

#include "creature/attacks/CreatureAttackBehaviour.h"
#include "creature/behaviours/MorphBehaviour.h"
#include "creature/body/Creature.h"
#include "creature/body/CreatureSystems.h"
#include "creature/camera/FollowingCamera.h"
#include "creature/fever/FeverMode.h"
#include "host/physics/Collider.h"
#include "host/platform/Haptics.h"
#include "host/tweens/Tweens.h"
#include "world/ninjas/Ninja.h"

namespace Karvel::Scripts::Game::Player {

namespace {
constexpr float JumpDuration = 0.4f;
}

void ControlBehaviour::Describe(Host::Fields& fields) {
    fields.Required("creature", _creature);
}

void ControlBehaviour::OnTriggerEnter(Host::Collider& other) {
    auto* ninja = other.GetObject().Find<World::Ninja>();
    if (ninja && !_currentNinja && !ninja->IsDead() && !_creature->GetCreatureAttackBehaviour().IsInAttack()) {
        JumpOnto(*ninja);
    }
}

void ControlBehaviour::JumpOnto(World::Ninja& ninja) {
    _currentNinja = &ninja;
    ninja.StartControlAnimation();

    Host::Object& disguise = _creature->GetMorphBehaviour().GetObject();
    // Noted before the disguise is switched off, so that one that was already off stays off after
    // the ninja's death.
    _morphWasOn = disguise.ActiveInHierarchy();
    disguise.SetActive(false);
    _creature->GetFeverMode().TurnOff();
    _creature->Systems().Suspend();

    // The landing point is read once, as the jump starts.
    Host::Tweens::Move(this, _creature->GetTransform(), ninja.GetTransform().Position() + Host::Up, JumpDuration)
        .OnComplete([this] {
            _creature->Systems().Withdraw({this, &ControlBehaviour::StartControl});
        });
}

void ControlBehaviour::StartControl() {
    _creature->Haptic(Host::HapticPreset::MediumImpact);
    _creature->GetFollowingCamera().ChangeTarget(_currentNinja->GetTransform());
    // Subscribed before control starts, so that a death during that call is noticed too.
    _currentNinja->Die.Add(this, &ControlBehaviour::OnNinjaDied);
    _currentNinja->StartControl(_creature->GetTransform());
}

void ControlBehaviour::OnNinjaDied() {
    // Clearing the field lets the trigger accept another ninja, while the local reference still
    // gives the place to reappear at.
    World::Ninja& ninja = *std::exchange(_currentNinja, nullptr);
    ninja.Die.Remove(this, &ControlBehaviour::OnNinjaDied);

    _creature->Haptic(Host::HapticPreset::MediumImpact);
    _creature->GetFeverMode().TurnOn();
    _creature->GetFollowingCamera().ChangeTarget(_creature->GetTransform());
    if (_morphWasOn) {
        _creature->GetMorphBehaviour().GetObject().SetActive(true);
    }
    _creature->Systems().ReappearAt(ninja.GetTransform().Position());
}

} // namespace Karvel::Scripts::Game::Player
