#pragma once

#include "core/CoreFwd.h"
#include "host/Host.h"
#include "host/tweens/Tween.h"

namespace Host {
class Animator;
} // namespace Host

namespace Karvel::Scripts::Game::World {

class NinjaAttackBehaviour;
class NinjaHealth;
class NinjaMovement;
class VisionTarget;

/// A ninja stands idle until the creature takes it over. Then the player steers it, with the creature carried
/// inside, until it dies.
class Ninja final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(IVfxParticlesSpawner& vfxParticlesSpawner);

    Host::Event<> Die;

    void StartControlAnimation();
    /// Hands the ninja to the player after a short delay.
    void StartControl(Host::Transform& creatureTransform);
    void Kill();
    bool IsDead() const;

private:
    void OnStart() override { SetSystemsActive(false); }

    void TakeControl();
    void HandleDeath();
    void SetSystemsActive(bool active);
    Host::Routine CarryCreature();

    Host::Ref<NinjaAttackBehaviour> _ninjaAttackBehaviour;
    Host::Ref<NinjaMovement> _ninjaMovement;
    Host::Ref<NinjaHealth> _ninjaHealth;
    Host::Ref<VisionTarget> _visionTarget;
    Host::Template<ParticleVfx> _destroyParticles;
    Host::Ref<Host::Animator> _animator;
    float _delayBeforeControl = 1;
    IVfxParticlesSpawner* _vfxParticlesSpawner = nullptr;
    Host::Ref<Host::Transform> _creatureTransform;
    Host::Tween _delayTween;
};

} // namespace Karvel::Scripts::Game::World
