/*
 * Each beam's colour swings back and forth from creation on, independently of the damage. A hit
 * costs health, shows the effect at the victim and then switches the trigger off for the damage
 * interval, so the trigger itself serves as the cooldown timer.
 */
#include "world/elements/LaserWall.h"

#include "creature/health/IHealth.h"
#include "host/physics/Collider.h"
#include "host/render/Material.h"
#include "host/render/MeshRenderer.h"
#include "host/render/ParticleSystem.h"
#include "host/tweens/Tweens.h"
#include "world/audio/ISfxPlayer.h"

namespace Karvel::Scripts::Game::World {

namespace {

constexpr Host::Vec2 MinMaxPulseDuration{0.25f, 0.75f};

} // namespace

void LaserWall::Describe(Host::Fields& fields) {
    fields.Optional("damageAmount", _damageAmount);
    fields.Optional("damageInterval", _damageInterval);
    fields.Required("trigger", _trigger);
    fields.Required("hitVfx", _hitVfx);
    fields.Required("toColor", _toColor);
    fields.Required("meshRenderers", _meshRenderers);
}

void LaserWall::OnCreate() {
    for (const auto& renderer : _meshRenderers) {
        // Every renderer draws its own duration between 0.25 and 0.75 seconds, so the beams don't
        // pulse in step. The tween works on the renderer's own material, not on the shared one.
        Host::Tweens::To(this, renderer->OwnMaterial(), &Host::Material::MainColor, &Host::Material::SetMainColor,
                         _toColor, Host::Random::Range(MinMaxPulseDuration))
            .SetLoops(Host::Tween::Forever, Host::LoopType::Yoyo)
            .SetEase(Host::Ease::InOutElastic);
    }
}

void LaserWall::OnTriggerEnter(Host::Collider& other) {
    auto* health = other.GetObject().Find<Player::IHealth>();
    // Something already at zero health sets off neither effect nor sound, and the trigger stays on
    // for others.
    if (!health || health->CurrentHealth() <= 0) {
        return;
    }
    health->TakeDamage(_damageAmount);
    _hitVfx->GetTransform().SetPosition(health->GetTransform().Position());
    _hitVfx->Play();
    _sfxPlayer->Play(AudioClipType::LaserElectroHit, 1);

    // Switched on again, the trigger reports anew whoever still stands in it.
    _trigger->SetEnabled(false);
    // The pause holds for the whole wall, not just for the one that was hit. With the defaults,
    // staying in the beams costs 25 health about once a second.
    Host::Tweens::After(this, _damageInterval, [this] { _trigger->SetEnabled(true); });
}

} // namespace Karvel::Scripts::Game::World
