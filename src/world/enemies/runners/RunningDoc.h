#pragma once

#include "core/CoreFwd.h"
#include "host/Host.h"

namespace Host {
class NavMeshAgent;
} // namespace Host

namespace Karvel::Scripts::Game::World {

class IdleAroundBehaviour;
class RunningAwayBehaviour;

/// An unarmed character: it wanders about, and flees while the creature is inside the zone around it.
class RunningDoc final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

    /// For good.
    void StopBehaviour();

private:
    void OnCreate() override;

    void HandleZoneEntry(Host::Collider& other);
    void HandleZoneExit(Host::Collider& other);
    void SetFleeing(bool isFleeing);

    Host::Ref<TriggerEnterListener> _runAwayTriggerEnterListener;
    Host::Ref<TriggerExitListener> _runAwayTriggerExitListener;
    Host::Ref<IdleAroundBehaviour> _idleAroundBehaviour;
    Host::Ref<RunningAwayBehaviour> _runningAwayBehaviour;
    Host::Vec2 _minMaxRunSpeed{2, 4};
    Host::Ref<Host::NavMeshAgent> _navMeshAgent;
    Host::Ref<Host::Collider> _creatureCollider;
};

} // namespace Karvel::Scripts::Game::World
