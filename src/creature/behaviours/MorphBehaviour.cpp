/*
 * Swaps the creature for a random prop when the player lets go, and swaps it back at the next
 * touch. While IsAvailable holds, OnUpdate lets CanMorph track the touch, then calls Morph or
 * BackToCreature; _isMorphed keeps the two from running out of turn. OnLateUpdate moves the hidden
 * creature along with the prop.
 */
#include "creature/behaviours/MorphBehaviour.h"

#include "creature/attacks/CreatureAttackBehaviour.h"
#include "creature/behaviours/MorphObject.h"
#include "creature/body/Creature.h"
#include "creature/body/CreatureSystems.h"
#include "creature/fever/FeverMode.h"
#include "creature/health/Health.h"
#include "data/PersistentData.h"
#include "host/tweens/Tweens.h"
#include "services/input/IInputService.h"
#include "services/saving/ISaveLoadService.h"
#include "world/audio/ISfxPlayer.h"

namespace Karvel::Scripts::Game::Player {

namespace {
constexpr float PropStartScale = 0.1f;
}

void MorphBehaviour::Describe(Host::Fields& fields) {
    fields.Required("creature", _creature);
    fields.Optional("touchTimeToMorph", _touchTimeToMorph);
    fields.Required("morphObjects", _morphObjects);
    fields.Optional("levelToStartMorph", _levelToStartMorph);
}

void MorphBehaviour::Construct(IInputService& inputService, ISaveLoadService& saveLoadService) {
    _inputService = &inputService;
    _progressData = &saveLoadService.PersistentData().ProgressData;
}

// Gates the way back as well: while this is false, OnUpdate neither samples touches nor brings a
// hidden creature out.
bool MorphBehaviour::IsAvailable() const {
    return IsActiveAndEnabled() && _progressData->Level >= _levelToStartMorph && _inputService->Active() &&
           !_creature->GetFeverMode().IsActivated() && !_creature->GetHealth().IsDead();
}

void MorphBehaviour::OnUpdate() {
    if (!IsAvailable()) {
        return;
    }
    // Once seen, the creature does not wait to be sure that the player has let go for good.
    if (_creature->IsUnderVision()) {
        // Makes the elapsed time in CanMorph as long as the clock itself: at 30 seconds it sees 30
        // > 1, and letting go hides the creature at once.
        _startTouchTime = 0;
    }
    if (CanMorph()) {
        Morph();
    } else if (_isMorphed && _inputService->IsTouching()) {
        BackToCreature();
    }
}

void MorphBehaviour::OnLateUpdate() {
    // The camera keeps following the creature, so that goes wherever the prop rolls.
    if (_isMorphed && !_creature->GetObject().ActiveSelf()) {
        _creature->GetTransform().SetPosition(_morphObject->GetTransform().Position());
    }
}

// Time counts from the start of the last touch, not from its end. With the default of 1 second, a
// touch from 10.0 to 10.4 allows the morph just after 11.0, and one held until 12.0 allows it on
// release.
bool MorphBehaviour::CanMorph() {
    const bool isTouching = _inputService->IsTouching();
    if (isTouching && !_didStartTouch) {
        _startTouchTime = Host::Time::Now();
    }
    // Stored whatever the result, since the next call finds a new touch by comparing with it.
    _didStartTouch = isTouching;
    return !isTouching && !_isMorphed && Host::Time::Now() - _startTouchTime > _touchTimeToMorph;
}

void MorphBehaviour::Morph() {
    // The morph is only put off: CanMorph stays true while the player does not touch, so it is
    // tried again on the next update.
    if (_creature->GetCreatureAttackBehaviour().IsInAttack()) {
        return;
    }
    StartMorph.Raise();
    _creature->SfxPlayer().Play(World::AudioClipType::CreatureMorph, 1);
    _morphObject = Host::Random::Pick(_morphObjects);
    _creature->Systems().Suspend();
    _creature->Systems().Withdraw();

    // The prop swells as the body shrinks.
    Host::Transform& prop = _morphObject->GetTransform();
    // Placed and shrunk before it is switched on, so that it does not appear where it was last
    // used.
    prop.SetPosition(_creature->GetTransform().Position());
    prop.SetLocalScale(PropStartScale);
    prop.GetObject().SetActive(true);
    _objectScaleTween.Replace(
        Host::Tweens::Scale(this, prop, _morphObject->FinalScale(), CreatureSystems::ShrinkDuration)
            .SetDelay(CreatureSystems::ShrinkDelay)
            .SetPhase(Host::TweenPhase::Physics));
    _isMorphed = true;
}

void MorphBehaviour::BackToCreature() {
    EndMorph.Raise();
    _morphObject->GetObject().SetActive(false);
    _creature->Systems().ReappearAt(_morphObject->GetTransform().Position());
    _isMorphed = false;
}

} // namespace Karvel::Scripts::Game::Player
