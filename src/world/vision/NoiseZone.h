#pragma once

#include "host/Host.h"

namespace Host {
class AudioSource;
} // namespace Host

namespace Karvel::Scripts::Game::World {

/// A noisy patch of floor: stepping on it draws the guards within earshot.
class NoiseZone final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnTriggerEnter(Host::Collider& other) override;

    float alert_range = 20;
    float cooldown = 4;
    Host::Template<> noise_fx;
    Host::Ref<Host::AudioSource> audio_source;
    float timer = 0;
};

} // namespace Karvel::Scripts::Game::World
