#pragma once

#include "core/CoreFwd.h"
#include "world/enemies/shooters/Gunner.h"

namespace Karvel::Scripts::Game::World {

/// Stands its ground and shoots at whatever has a health and steps into its zone.
class StaticShooter final : public Gunner {
public:
    void Initialize(TriggerEnterListener& enterListener, TriggerExitListener& exitListener);

private:
    void OnUpdate() override;
    void OnDisable() override;

    void HandleZoneEntry(Host::Collider& other);
    void HandleZoneExit(Host::Collider& other);

    Host::Ref<TriggerEnterListener> _shootZoneEnterListener;
    Host::Ref<TriggerExitListener> _shootZoneExitListener;
    Host::Ref<Host::Collider> _targetCollider;
};

} // namespace Karvel::Scripts::Game::World
