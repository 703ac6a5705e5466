/*
 * Plays a particle system and gives its object back to the pool after a delay that runs from
 * enabling, whether or not Play is called.
 */
#include "core/pool/ParticleVfx.h"

#include "host/render/ParticleSystem.h"

namespace GameCore::Scripts::Utilities::Pooling {

void ParticleVfx::Describe(Host::Fields& fields) {
    fields.Optional("particleSystem", _particleSystem);
    fields.Optional("returnToPoolDelay", _returnToPoolDelay);
}

void ParticleVfx::Play() {
    if (!_particleSystem) {
        _particleSystem = GetObject().FindInChildren<Host::ParticleSystem>();
    }
    _particleSystem->Play();
}

void ParticleVfx::OnEnable() {
    // A routine left from an earlier enabling could return the copy a second time for one taking.
    StopAllRoutines();
    StartRoutine(ReturnToPoolLater());
}

Host::Routine ParticleVfx::ReturnToPoolLater() {
    co_await Host::Wait(_returnToPoolDelay);
    _pool->ReturnComponent(*this);
}

} // namespace GameCore::Scripts::Utilities::Pooling
