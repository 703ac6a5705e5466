/*
 * Ties the creature's parts together and gives other classes one place to reach them. Describe
 * binds the parts and Construct takes the game-wide services, which must be there before OnStart
 * reports the creature to the mediator. After that the class announces changes of settings, passes
 * visibility to and from the vision targets, and can turn the creature into a pusher.
 */
#include "creature/body/Creature.h"

#include "creature/attacks/CreatureAttackBehaviour.h"
#include "creature/attacks/CreatureBomb.h"
#include "creature/attacks/PusherObject.h"
#include "creature/behaviours/MorphBehaviour.h"
#include "creature/body/BodyHeightAdjuster.h"
#include "creature/body/CreatureMovement.h"
#include "creature/body/CreatureSystems.h"
#include "creature/fever/FeverMode.h"
#include "creature/health/CreatureDeath.h"
#include "creature/health/Health.h"
#include "creature/legs/Hand.h"
#include "flow/IGameMediator.h"
#include "host/physics/CharacterController.h"
#include "host/tweens/TweenAnimation.h"
#include "services/runtime/IHapticsService.h"
#include "world/vision/VisionTarget.h"

namespace Karvel::Scripts::Game::Player {

namespace {
constexpr float PushingRotationSpeedMultiplier = 0.5f;
}

// The parts are declared required because code such as the attacks and behaviours uses them
// without a null check.
void Creature::Describe(Host::Fields& fields) {
    fields.Required("characterController", _characterController);
    fields.Required("creatureMovement", _creatureMovement);
    fields.Required("bodyHeightAdjuster", _bodyHeightAdjuster);
    fields.Required("visualTransform", _visualTransform);
    fields.Required("sphereTransform", _sphereTransform);
    fields.Required("endPointsParentTransform", _endPointsParentTransform);
    fields.Required("visualTweenAnimation", _visualTweenAnimation);
    fields.Required("creatureAttackBehaviour", _creatureAttackBehaviour);
    fields.Required("currentSettings", _currentSettings);
    fields.Required("feverMode", _feverMode);
    fields.Required("health", _health);
    fields.Required("hand", _hand);
    fields.Required("creatureBomb", _creatureBomb);
    fields.Required("morphBehaviour", _morphBehaviour);
    fields.Required("pushingHands", _pushingHands);
    fields.Required("pusherObject", _pusherObject);
    fields.Required("containerTransform", _containerTransform);
    fields.Required("creatureDeath", _creatureDeath);
    fields.Required("visionTargets", _visionTargets);
    fields.Required("sphereModelTransform", _sphereModelTransform);
    fields.Required("legs", _legs);
    fields.Required("systems", _systems);
}

void Creature::Construct(IGameMediator& gameMediator, IVfxParticlesSpawner& vfxParticlesSpawner,
                         FollowingCamera& followingCamera, IHapticsService& hapticsService,
                         World::ISfxPlayer& sfxPlayer) {
    // Addresses are kept, not copies, so the services have to outlive the creature.
    _gameMediator = &gameMediator;
    _vfxParticlesSpawner = &vfxParticlesSpawner;
    _followingCamera = &followingCamera;
    _hapticsService = &hapticsService;
    _sfxPlayer = &sfxPlayer;
}

void Creature::OnStart() {
    _gameMediator->CreatureSpawned(*this);
    _creatureBomb->GetObject().SetActive(false);
}

void Creature::SetCurrentSettings(const CreatureSettings& settings) {
    // Compares addresses, not contents: passing the current object again raises no event, while
    // another object with equal values does.
    if (&settings == _currentSettings) {
        return;
    }
    // Worked out before the assignment below, or the new size would be compared with itself. Going
    // from 1 to 1.5 gives true; an equal or smaller size gives false.
    const bool sizedUp = settings.SphereSize() > _currentSettings->SphereSize();
    // Stored before the event is raised, so that a listener that asks for the current settings
    // gets the new ones. The object must live as long as it is in use here.
    _currentSettings = &settings;
    SettingsChanged.Raise(settings, sizedUp);
}

void Creature::Haptic(Host::HapticPreset preset) const {
    _hapticsService->Haptic(preset);
}

void Creature::UpdateVisibilityForEnemy(bool visible) {
    for (const auto& target : _visionTargets) {
        target->visible = visible;
    }
}

bool Creature::IsUnderVision() const {
    // One target in view is enough, and with no targets the answer is false. MorphBehaviour relies
    // on this to skip its wait.
    return std::ranges::any_of(_visionTargets, [](const auto& target) { return target->IsUnderVision(); });
}

// Hiding and attacking stop because their objects go inactive, which also makes
// MorphBehaviour::IsAvailable false. The plough and the pushing hands take over, and the creature
// turns at half the rate.
void Creature::ActivatePushingMode() {
    _morphBehaviour->GetObject().SetActive(false);
    _creatureAttackBehaviour->GetObject().SetActive(false);
    _pusherObject->GetObject().SetActive(true);
    _creatureMovement->ChangeRotationSpeedMultiplier(PushingRotationSpeedMultiplier);
    for (const auto& hand : _pushingHands) {
        // Switched on first, so that the leg is shown on an active object.
        hand->GetObject().SetActive(true);
        hand->ShowLeg();
    }
}

} // namespace Karvel::Scripts::Game::Player
