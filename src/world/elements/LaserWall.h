#pragma once

#include <vector>

#include "host/Host.h"

namespace Host {
class MeshRenderer;
class ParticleSystem;
} // namespace Host

namespace Karvel::Scripts::Game::World {

class ISfxPlayer;

/// Pulsing beams that hurt whoever touches them, and again at every interval for as long as they stay.
class LaserWall final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(ISfxPlayer& sfxPlayer) { _sfxPlayer = &sfxPlayer; }

private:
    void OnCreate() override;
    void OnTriggerEnter(Host::Collider& other) override;

    float _damageAmount = 25;
    float _damageInterval = 1;
    Host::Ref<Host::Collider> _trigger;
    Host::Ref<Host::ParticleSystem> _hitVfx;
    Host::Color _toColor;
    std::vector<Host::Ref<Host::MeshRenderer>> _meshRenderers;
    ISfxPlayer* _sfxPlayer = nullptr;
};

} // namespace Karvel::Scripts::Game::World
