#include "host/navigation/Crowd.h"

#include "host/engine/Engine.h"
#include "host/engine/Phase.h"
#include "host/engine/Time.h"
#include "host/navigation/NavMeshObstacle.h"
#include "host/navigation/Walker.h"

namespace Host {
namespace {

/// Agents farther apart than this take no notice of each other.
constexpr float NoticeDistance = 4;
constexpr float LookAheadSeconds = 1.2f;
/// Agents try to pass each other at this multiple of their radii.
constexpr float PassingRoom = 1.25f;
constexpr float SwerveStrength = 2;
/// The fraction of an overlap that is undone per second.
constexpr float PushRate = 15;
/// An obstacle farther above or below an agent is out of its way.
constexpr float ObstacleReach = 2;
/// An agent this close to an obstacle walks along its side.
constexpr float ContactRoom = 0.02f;

/// How much of the giving way falls to the first of two.
float ShareOf(int priority, int otherPriority) {
    return priority == otherPriority ? 0.5f : (priority > otherPriority ? 1.0f : 0.0f);
}

} // namespace

Crowd::Crowd() {
    App().RunInPhase(Phase::Navigation, [this] { Update(); });
}

void Crowd::SetMesh(const NavMesh* mesh) {
    _mesh = mesh;
    for (Walker* walker : _walkers) {
        walker->Join(mesh ? mesh->GetPathfinder() : nullptr);
    }
}

void Crowd::Add(Walker& walker) {
    _walkers.push_back(&walker);
    walker.Join(_mesh ? _mesh->GetPathfinder() : nullptr);
}

void Crowd::Update() {
    const float seconds = Time::DeltaTime();
    if (seconds <= 0) {
        return;
    }
    _members.clear();
    for (Walker* walker : _walkers) {
        walker->FollowTransform();
        if (walker->IsOnMesh()) {
            const WalkerSettings& settings = walker->Settings();
            _members.push_back(
                {walker, walker->Position(), walker->Steer(seconds), settings.radius, settings.priority});
        }
    }
    _blocks.clear();
    for (const NavMeshObstacle* obstacle : _obstacles) {
        _blocks.push_back({nullptr, obstacle->Position(), Zero, obstacle->Radius(), std::numeric_limits<int>::min()});
    }
    const auto isNear = [](const Member& a, const Member& b) {
        return SqrLength(Flat(a.position - b.position)) < NoticeDistance * NoticeDistance &&
               std::abs(a.position.y - b.position.y) < ObstacleReach;
    };
    for (auto a = _members.begin(); a != _members.end(); ++a) {
        for (auto b = std::next(a); b != _members.end(); ++b) {
            if (SqrLength(a->position - b->position) < NoticeDistance * NoticeDistance) {
                Avoid(*a, *b, seconds);
            }
        }
        for (Member& block : _blocks) {
            // One that is bound for the inside of an obstacle stops at its side instead of circling it.
            const bool isBoundInside =
                Distance(Flat(a->walker->Destination()), Flat(block.position)) < a->radius + block.radius;
            if (isNear(*a, block) && !isBoundInside) {
                Avoid(*a, block, seconds);
            }
        }
    }
    for (Member& member : _members) {
        Vec3 velocity = Normalized(Normalized(member.wantedVelocity) + member.swerve) * Length(member.wantedVelocity);
        for (const Member& block : _blocks) {
            if (isNear(member, block)) {
                KeepOut(member, block, velocity, seconds);
            }
        }
        member.walker->Move(velocity, member.push, seconds);
    }
}

void Crowd::Avoid(Member& a, Member& b, float seconds) {
    const Vec3 apart = Flat(a.position - b.position);
    const float radii = a.radius + b.radius;
    const float share = ShareOf(a.priority, b.priority);

    if (const float overlap = radii - Length(apart); overlap > 0) {
        const Vec3 away = Normalized(apart);
        const Vec3 push = (away == Zero ? Right : away) * overlap * Clamp01(PushRate * seconds);
        a.push += push * share;
        b.push -= push * (1 - share);
    }

    // Where they would be, seen from b, as they pass each other.
    const Vec3 relative = a.wantedVelocity - b.wantedVelocity;
    const float closing = -Dot(apart, relative);
    if (closing <= TinyLength) {
        return;
    }
    const float untilNearest = closing / SqrLength(relative);
    const Vec3 miss = apart + relative * untilNearest;
    const float urgency =
        Clamp01(1 - untilNearest / LookAheadSeconds) * Clamp01(1 - Length(miss) / (radii * PassingRoom));
    // Head on, both keep right.
    const Vec3 side = Normalized(miss) == Zero ? Normalized(Cross(Up, relative)) : Normalized(miss);
    a.swerve += side * urgency * SwerveStrength * share;
    b.swerve -= side * urgency * SwerveStrength * (1 - share);
}

/// An obstacle is solid: an agent that meets it walks along its side, and never ends a step inside it.
void Crowd::KeepOut(Member& member, const Member& obstacle, Vec3& velocity, float seconds) {
    const float radii = member.radius + obstacle.radius;
    const Vec3 apart = Flat(member.position - obstacle.position);
    const Vec3 away = Normalized(apart) == Zero ? Right : Normalized(apart);
    if (Length(apart) < radii + ContactRoom) {
        velocity -= away * std::min(0.0f, Dot(velocity, away));
    }

    // Where the walker's own easing of its velocity takes it in this step.
    const float acceleration = member.walker->Settings().acceleration;
    const Vec3 step = MoveTowards(member.walker->Velocity(), velocity, acceleration * seconds) * seconds + member.push;
    const Vec3 landing = Flat(member.position + step - obstacle.position);
    if (const float overlap = radii - Length(landing); overlap > 0) {
        member.push += (Normalized(landing) == Zero ? away : Normalized(landing)) * overlap;
    }
}

} // namespace Host
