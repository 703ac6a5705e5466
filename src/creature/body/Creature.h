/*
 * Gathers the parts of the body and the outside services behind one object, so that the other
 * components need a single reference to reach one another. The getters dereference what they hold
 * without a check, so they may be called only once the fields have been filled and the services
 * and a size stage have been set. The size stage is the main shared state: the settings changer
 * picks it, movement reads it on each physics step, and the size updater listens to
 * SettingsChanged to reshape the body. The climbing flag is shared in the same way, but its setter
 * does nothing beyond storing it.
 */
#pragma once

#include <span>
#include <vector>

#include "creature/Declarations.h"
#include "creature/body/CreatureSettings.h"
#include "host/Host.h"

namespace Karvel::Scripts::Game::Player {

/// The hub on the root of the player's body. Everybody else holds this and reaches the parts through it.
class Creature final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(IGameMediator& gameMediator, IVfxParticlesSpawner& vfxParticlesSpawner,
                   FollowingCamera& followingCamera, IHapticsService& hapticsService, World::ISfxPlayer& sfxPlayer);

    Host::CharacterController& GetCharacterController() const { return *_characterController; }
    CreatureMovement& GetCreatureMovement() const { return *_creatureMovement; }
    BodyHeightAdjuster& GetBodyHeightAdjuster() const { return *_bodyHeightAdjuster; }
    Host::Transform& VisualTransform() const { return *_visualTransform; }
    // CreatureSystems scales this one between 1 and 0 to make the body vanish and return. The size
    // stage scales SphereModelTransform instead, so neither overwrites the other's scale.
    Host::Transform& SphereTransform() const { return *_sphereTransform; }
    Host::Transform& EndPointsParentTransform() const { return *_endPointsParentTransform; }
    Host::TweenAnimation& VisualTweenAnimation() const { return *_visualTweenAnimation; }
    CreatureAttackBehaviour& GetCreatureAttackBehaviour() const { return *_creatureAttackBehaviour; }
    FeverMode& GetFeverMode() const { return *_feverMode; }
    Health& GetHealth() const { return *_health; }
    Hand& GetHand() const { return *_hand; }
    CreatureBomb& GetCreatureBomb() const { return *_creatureBomb; }
    MorphBehaviour& GetMorphBehaviour() const { return *_morphBehaviour; }
    // A view into the vector below, so it must not be kept across a change to that vector. The
    // same holds for Legs().
    std::span<const Host::Ref<Hand>> PushingHands() const { return _pushingHands; }
    PusherObject& GetPusherObject() const { return *_pusherObject; }
    Host::Transform& ContainerTransform() const { return *_containerTransform; }
    CreatureDeath& GetCreatureDeath() const { return *_creatureDeath; }
    Host::Transform& SphereModelTransform() const { return *_sphereModelTransform; }
    /// Every leg it can grow; the size stage says how many of them are in use.
    std::span<const Host::Ref<Leg>> Legs() const { return _legs; }
    CreatureSystems& Systems() const { return *_systems; }

    IVfxParticlesSpawner& VfxParticlesSpawner() const { return *_vfxParticlesSpawner; }
    FollowingCamera& GetFollowingCamera() const { return *_followingCamera; }
    World::ISfxPlayer& SfxPlayer() const { return *_sfxPlayer; }

    // Components should read this again when they need it instead of keeping the reference,
    // because the stage can change while they wait, as it can during the size updater's delay.
    const CreatureSettings& CurrentSettings() const { return *_currentSettings; }
    // The stage is held by pointer, so the object passed in must outlive its use here; a temporary
    // would leave the pointer dangling.
    void SetCurrentSettings(const CreatureSettings& settings);
    void UpdateSettings(const CreatureSettings& settings) { SetCurrentSettings(settings); }

    bool IsClimbing() const { return _isClimbing; }
    // Does not touch the character controller. CreatureMovement::SetClimbing sets the flag and
    // switches the controller the opposite way, and the two have to stay in step.
    void SetIsClimbing(bool isClimbing) { _isClimbing = isClimbing; }

    void Haptic(Host::HapticPreset preset) const;
    void UpdateVisibilityForEnemy(bool visible);
    bool IsUnderVision() const;
    /// For bonus levels: the pusher takes the place of attacks and disguise.
    void ActivatePushingMode();

    /// The new size stage, and whether it is bigger than the old one.
    Host::Event<const CreatureSettings&, bool> SettingsChanged;

private:
    void OnStart() override;

    Host::Ref<Host::CharacterController> _characterController;
    Host::Ref<CreatureMovement> _creatureMovement;
    Host::Ref<BodyHeightAdjuster> _bodyHeightAdjuster;
    Host::Ref<Host::Transform> _visualTransform;
    Host::Ref<Host::Transform> _sphereTransform;
    Host::Ref<Host::Transform> _endPointsParentTransform;
    Host::Ref<Host::TweenAnimation> _visualTweenAnimation;
    Host::Ref<CreatureAttackBehaviour> _creatureAttackBehaviour;
    // Null until a first stage is set, and CurrentSettings() must not be called before then.
    const CreatureSettings* _currentSettings = nullptr;
    Host::Ref<FeverMode> _feverMode;
    Host::Ref<Health> _health;
    Host::Ref<Hand> _hand;
    Host::Ref<CreatureBomb> _creatureBomb;
    Host::Ref<MorphBehaviour> _morphBehaviour;
    std::vector<Host::Ref<Hand>> _pushingHands;
    Host::Ref<PusherObject> _pusherObject;
    Host::Ref<Host::Transform> _containerTransform;
    Host::Ref<CreatureDeath> _creatureDeath;
    std::vector<Host::Ref<World::VisionTarget>> _visionTargets;
    Host::Ref<Host::Transform> _sphereModelTransform;
    std::vector<Host::Ref<Leg>> _legs;
    Host::Ref<CreatureSystems> _systems;

    // These services are borrowed, not owned: they have to live for as long as the creature uses
    // them.
    IGameMediator* _gameMediator = nullptr;
    IVfxParticlesSpawner* _vfxParticlesSpawner = nullptr;
    FollowingCamera* _followingCamera = nullptr;
    IHapticsService* _hapticsService = nullptr;
    World::ISfxPlayer* _sfxPlayer = nullptr;
    bool _isClimbing = false;
};

} // namespace Karvel::Scripts::Game::Player
