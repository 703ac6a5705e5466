#pragma once

#include "core/pool/IVfxParticlesSpawner.h"

namespace GameCore::Scripts::Utilities::Pooling {

/// Takes effects from the pool and keeps them below itself, so that those still playing end with the level.
class VfxParticlesSpawner final : public Host::Component, public IVfxParticlesSpawner {
public:
    void Construct(IPool& pool) { _pool = &pool; }

    ParticleVfx& SpawnParticleVfx(const Host::Template<ParticleVfx>& original, const Host::Vec3& position) override {
        ParticleVfx& effect = _pool->GetComponent(original, position, Host::Identity, GetTransform());
        effect.GetObject().SetActive(true);
        return effect;
    }

private:
    IPool* _pool = nullptr;
};

} // namespace GameCore::Scripts::Utilities::Pooling
