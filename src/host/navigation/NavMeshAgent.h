#pragma once

#include <memory>

#include "host/scene/Component.h"

namespace Host {

class Walker;

/// Walks its object over the navigation mesh to a destination, turns it the way it goes, and avoids other agents.
/// While enabled it carries the object's rigid body, if there is one. Setting the transform moves it there.
class NavMeshAgent final : public Component {
public:
    NavMeshAgent();
    ~NavMeshAgent() override;

    void Describe(Fields& fields) override;

    void SetSpeed(float speed);
    float StoppingDistance() const;

    /// An agent gives way to those with a lower or the same number.
    void SetAvoidancePriority(int priority);

    /// Cheap to repeat with the same point. One that cannot be reached is approached as near as possible. A disabled
    /// agent ignores it; before the bake it is kept for afterwards.
    void SetDestination(const Vec3& destination);
    /// Where the path ends; the agent's own position when it has none.
    Vec3 Destination() const;
    void ResetPath();

    /// True while a destination waits for its path.
    bool PathPending() const;
    /// True until the agent has arrived, or the path is reset.
    bool HasPath() const;
    /// Along the path; 0 without one.
    float RemainingDistance() const;

    /// Where the agent stands on the mesh.
    Vec3 NextPosition() const;
    /// The corner of its path that it heads for now, so that the way from here to there is the stretch that it walks;
    /// where it stands while it has no path, or has not yet set off along a new one.
    Vec3 SteeringTarget() const;
    /// Exactly zero when it stands still.
    Vec3 Velocity() const;
    /// How long it has been making next to no headway on its path, as when an obstacle that it cannot get round
    /// presses it against the edge of the mesh; 0 while it gets on or stands.
    float HeldUpTime() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<Walker> _walker;
};

} // namespace Host
