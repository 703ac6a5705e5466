#pragma once

#include "core/pool/ParticleVfx.h"

namespace GameCore::Scripts::Utilities::Pooling {

class IVfxParticlesSpawner {
public:
    virtual ~IVfxParticlesSpawner() = default;

    /// Gives an active copy, which the caller plays.
    virtual ParticleVfx& SpawnParticleVfx(const Host::Template<ParticleVfx>& original, const Host::Vec3& position) = 0;
};

} // namespace GameCore::Scripts::Utilities::Pooling
