#pragma once

#include "core/pool/IPool.h"

namespace Host {
class ParticleSystem;
}

namespace GameCore::Scripts::Utilities::Pooling {

/// A pooled particle effect that gives itself back a fixed time after it was switched on.
class ParticleVfx final : public Host::Component, public IPoolable {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(IPool& pool) { _pool = &pool; }

    void Play();

private:
    void OnEnable() override;
    Host::Routine ReturnToPoolLater();

    /// The one on this object, unless another is authored.
    Host::Ref<Host::ParticleSystem> _particleSystem;
    float _returnToPoolDelay = 1;
    IPool* _pool = nullptr;
};

} // namespace GameCore::Scripts::Utilities::Pooling
