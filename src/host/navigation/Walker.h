#pragma once

#include <optional>

#include <DetourPathCorridor.h>

#include "host/navigation/Pathfinder.h"
#include "host/scene/Component.h"

namespace Host {

struct WalkerSettings {
    void Describe(Fields& fields);

    float speed = 3.5f;
    float acceleration = 12;
    float angularSpeed = 360;
    float stoppingDistance = 0;
    float radius = 0.5f;
    int priority = 50;
};

/// An agent's place on the mesh, and its way along the corridor of polygons that leads to its destination.
class Walker {
public:
    explicit Walker(const Component& agent);

    WalkerSettings& Settings() { return _settings; }

    /// Steps onto a mesh, or off any with null. The destination is kept.
    void Join(Pathfinder* pathfinder);
    bool IsOnMesh() const { return _isOnMesh; }
    /// Finds its place anew if somebody else has moved the object.
    void FollowTransform();

    void SetDestination(const Vec3& destination);
    void Stop();

    bool IsWaitingForPath() const { return _request && !_isOnMesh; }
    bool HasPath() const { return _hasPath; }
    Vec3 Position() const;
    Vec3 Destination() const;
    Vec3 SteeringTarget() const { return _hasPath ? _steeringTarget.value_or(Position()) : Position(); }
    Vec3 Velocity() const { return _velocity; }
    float HeldUpTime() const { return _heldUpTime; }
    float RemainingDistance() const;

    /// The velocity that it would like to have. This is also where it arrives.
    Vec3 Steer(float seconds);
    void Move(const Vec3& wantedVelocity, const Vec3& push, float seconds);

private:
    void Plan(const Vec3& destination);
    std::span<const dtPolyRef> Polygons() const;

    const Component& _agent;
    WalkerSettings _settings;
    Pathfinder* _pathfinder = nullptr;
    dtPathCorridor _corridor;
    std::optional<Vec3> _request;
    Vec3 _velocity = Zero;
    Vec3 _lastSeenAt = Zero;
    /// The first corner that the last steering found on the present path.
    std::optional<Vec3> _steeringTarget;
    float _sinceShortcut = 0;
    float _heldUpTime = 0;
    bool _isOnMesh = false;
    bool _hasPath = false;
};

} // namespace Host
