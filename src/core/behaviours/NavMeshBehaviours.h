#pragma once

#include "core/CoreFwd.h"
#include "host/Host.h"

namespace Host {
class NavMeshAgent;
class NavMeshSurface;
} // namespace Host

namespace GameCore::Scripts::Utilities::NavMeshes {

class INavMeshBuilder {
public:
    virtual ~INavMeshBuilder() = default;

    /// Bakes the navigation mesh from the scene as it stands, before it returns.
    virtual void Build() = 0;
};

class NavMeshBuilder final : public Host::Component, public INavMeshBuilder {
public:
    void Describe(Host::Fields& fields) override;
    void Build() override;

private:
    Host::Ref<Host::NavMeshSurface> _navMeshSurface;
};

/// Gives an agent a random avoidance priority, so that of two who meet one gives way.
class NavAgentPriorityRandomizer final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

private:
    void OnCreate() override;

    int _minPriority = 0;
    /// Not included.
    int _maxPriority = 100;
    Host::Ref<Host::NavMeshAgent> _navMeshAgent;
};

} // namespace GameCore::Scripts::Utilities::NavMeshes
