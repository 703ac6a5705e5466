/*
 * Turns a vision target's entry into the trigger into an alert at the zone's position for the
 * enemies in range, followed by the optional effect and sound. The timer gains time every frame,
 * and an accepted entry sets it back below zero.
 */
#include "world/vision/NoiseZone.h"

#include "host/audio/AudioSource.h"
#include "host/physics/Collider.h"
#include "world/vision/EnemyVision.h"
#include "world/vision/VisionTarget.h"

namespace Karvel::Scripts::Game::World {

void NoiseZone::Describe(Host::Fields& fields) {
    fields.Optional("alert_range", alert_range);
    fields.Optional("cooldown", cooldown);
    fields.Optional("noise_fx", noise_fx);
}

void NoiseZone::OnCreate() {
    audio_source = GetObject().Find<Host::AudioSource>();
}

void NoiseZone::OnUpdate() {
    timer += Host::Time::DeltaTime();
}

void NoiseZone::OnTriggerEnter(Host::Collider& other) {
    // With a cooldown of 4 the timer restarts at -4, so entries are ignored until more than 4
    // seconds have been added.
    if (timer <= 0 || !other.GetObject().Find<VisionTarget>()) {
        return;
    }
    timer = -cooldown;

    const Host::Vec3 position = GetTransform().Position();
    for (EnemyVision* listener : EnemyVision::GetAllInRange(position, alert_range)) {
        listener->Alert(position);
    }
    if (noise_fx) {
        Host::Instantiate(noise_fx, {.position = position + Host::Up});
    }
    if (audio_source) {
        audio_source->Play();
    }
}

} // namespace Karvel::Scripts::Game::World
