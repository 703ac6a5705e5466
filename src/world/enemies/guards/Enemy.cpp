/*
 * Moves and turns a guard according to its state. The frame update runs the handler of the current
 * state, which only records a goal, a speed and a point to face; Turn then rotates the body, and
 * the physics step does the moving. With pathfinding on, the navigation agent covers the way until
 * the goal is one unit off, and the rigid body does the rest. Initialize must run first, because
 * it finds the body and the agent and fills the path that patrolling reads.
 */
#include "world/enemies/guards/Enemy.h"

#include "host/navigation/NavMeshAgent.h"
#include "host/physics/Collider.h"
#include "host/physics/Physics.h"
#include "host/physics/RigidBody.h"

namespace Karvel::Scripts::Game::World {

namespace {

/// A target or a path point this near counts as reached.
constexpr float ReachDistance = 2;
/// Within this distance of its goal the mover leaves the agent and slows down.
constexpr float ApproachDistance = 1;
// Multiplied by the walking speed, this limits the change of velocity per second: a guard with a
// move speed of 2 gains at most 20 units per second each second.
constexpr float AccelerationPerSpeed = 10;
constexpr float MinFacingDistance = 0.1f;
// The cosine of about 8 degrees: a watchman turned nearer than that to his point counts as facing
// it.
constexpr float FacingPointDot = 0.99f;
constexpr float ChaseTurnMultiplier = 2;
constexpr float MinMemoryDuration = 0.1f;
constexpr float ConfusedSpeed = 1;
constexpr float FrontRayHeight = 1;
/// Half a guard's width, a little short of the mesh's margin along walls.
constexpr float FrontCheckRadius = 0.3f;
constexpr float GroundRayHeight = 0.1f;
constexpr float GroundRayLength = 1;

} // namespace

void Enemy::Describe(Host::Fields& fields) {
    fields.Optional("fall_speed", fall_speed);
    fields.Optional("obstacle_mask", obstacle_mask);
    fields.Optional("use_pathfind", use_pathfind);
    fields.Optional("checkFrontObstaclesWhenPatrol", checkFrontObstaclesWhenPatrol);
    fields.Optional("destinationPathStoppingDistance", destinationPathStoppingDistance);
    fields.Optional("randomRadiusWhenConfused", _randomRadiusWhenConfused);
    fields.Optional("state", state);
    fields.Optional("alert_wait_time", alert_wait_time);
    fields.Optional("alert_walk_time", alert_walk_time);
    fields.Optional("follow_target", follow_target);
    fields.Optional("memory_duration", memory_duration);
}

void Enemy::Initialize(EnemyPatrolType patrolType, const std::vector<Host::Ref<Host::Object>>& patrolPath,
                       float moveSpeed, float runSpeed, float rotateSpeed, float pauseOnPath) {
    type = patrolType;
    move_speed = current_speed = moveSpeed;
    run_speed = runSpeed;
    rotate_speed = rotateSpeed;
    wait_time = pauseOnPath;

    JoinRoster();
    rigid = GetObject().Find<Host::RigidBody>();
    nav_agent = GetObject().Find<Host::NavMeshAgent>();

    start_pos = move_target = last_seen_pos = GetTransform().Position();
    current_rot_target = start_pos + GetTransform().Forward();
    alert_target = follow_target ? follow_target->GetTransform().Position() : start_pos;

    // For a walker the path begins with the place where it stands, so it comes back there. A
    // watchman's points are things to look at, and his post is kept apart in start_pos.
    if (type != EnemyPatrolType::FacingOnly) {
        path_list.push_back(start_pos);
    }
    for (const auto& point : patrolPath) {
        if (point) {
            path_list.push_back(point->GetTransform().Position());
        }
    }
    if (path_list.empty()) {
        // A watchman who was given nothing to look at keeps looking ahead.
        path_list.push_back(current_rot_target);
    }
    // A walker already stands on point 0, so it sets out for point 1. With a single point the
    // index stays 0.
    current_path = std::min(1, LastPathIndex());
}

void Enemy::OnUpdate() {
    if (paused) {
        return;
    }
    // Neither timer runs during a pause, so alerts and waits go on afterwards where they stopped.
    // The first counts from the last change of state, the second from the last SetWaiting or turn
    // back.
    state_timer += Host::Time::DeltaTime();
    wait_timer += Host::Time::DeltaTime();

    switch (state) {
    case EnemyState::Alert:
        UpdateAlert();
        break;
    case EnemyState::Patrol:
        UpdatePatrol();
        break;
    case EnemyState::Chase:
        UpdateFollow();
        break;
    case EnemyState::Confused:
        UpdateConfused();
        break;
    case EnemyState::None:
    case EnemyState::Wait:
        break;
    }
    Turn();
}

// Turns by a limited angle per frame: 60 degrees per second, doubled in a chase, gives 2 degrees
// in a frame of 1/60 second. While the agent leads, the rotation is left alone here. A facing
// point almost on the guard's own position gives no usable direction and is skipped. What is left
// of the angle goes to rotate_val.
void Enemy::Turn() {
    rotate_val = 0;
    Host::Vec3 facing = Host::Flat(current_rot_target - GetTransform().Position());
    if (IsLedByAgent() || state == EnemyState::None || state == EnemyState::Wait ||
        Host::Length(facing) <= MinFacingDistance) {
        return;
    }
    if (type == EnemyPatrolType::Rewind) {
        facing = Host::Back;
    }
    const Host::Quat goal = Host::LookRotation(facing);
    const float maxAngle = rotate_speed * current_rot_mult * Host::Time::DeltaTime();
    GetTransform().SetRotation(Host::RotateTowards(GetTransform().Rotation(), goal, maxAngle));
    rotate_val = Host::Angle(GetTransform().Rotation(), goal);
    face_vect = Host::Normalized(facing);
}

void Enemy::OnPhysicsStep() {
    if (paused) {
        return;
    }
    const Host::Vec3 way = move_target - GetTransform().Position();
    const float distance = Host::Length(way);
    // Inside the last unit the speed shrinks with the distance: at speed 2 and half a unit from
    // the goal, the wanted velocity is 1. On the goal it is 0.
    move_vect = Host::Normalized(way) * current_speed * std::min(distance, ApproachDistance);

    if (use_pathfind && nav_agent && using_navmesh && distance > ApproachDistance) {
        nav_agent->SetEnabled(true);
        nav_agent->SetSpeed(current_speed);
        nav_agent->SetDestination(move_target);
        // The agent moves the guard now, so the body must not add a velocity of its own.
        rigid->SetVelocity(Host::Zero);
        return;
    }

    // The obstacle check comes before the fall, so that a guard stopped by a wall in mid-air loses
    // its forward motion but still drops.
    if (IsBlocked(GetTransform().Forward())) {
        move_vect = Host::Zero;
    }
    if (!IsGrounded()) {
        move_vect += Host::Down * fall_speed;
    }
    if (nav_agent) {
        nav_agent->SetEnabled(false);
    }
    const float maxChange = move_speed * AccelerationPerSpeed * Host::Time::DeltaTime();
    current_move = Host::MoveTowards(current_move, move_vect, maxChange);
    rigid->SetVelocity(current_move);
}

// With the defaults of 3 and 10, the guard turns to the alert for 3 seconds and walks to it until
// second 13. This method never leaves the state; that takes a call to ChangeState or Follow. The
// target is read each frame, so SetAlertTarget also redirects an alert under way.
void Enemy::UpdateAlert() {
    if (state_timer < alert_wait_time) {
        FaceToward(alert_target);
    } else if (state_timer < alert_wait_time + alert_walk_time) {
        MoveTo(alert_target, move_speed);
    }
}

void Enemy::UpdatePatrol() {
    if (!waiting) {
        const Host::Vec3 point = path_list.at(static_cast<std::size_t>(current_path));
        if (type == EnemyPatrolType::FacingOnly) {
            WatchPathPoint(point);
        } else {
            WalkToPathPoint(point);
        }
    }
    // SetWaiting zeroes the timer on arrival, so the pause is measured from there. The index moves
    // on only once the pause is over.
    if (waiting && wait_timer > wait_time) {
        GoToNextPathPoint();
        SetWaiting(false);
    }
}

// A watchman who has been drawn away, by an alert for example, walks back to his post before he
// looks at his points again.
void Enemy::WatchPathPoint(const Host::Vec3& point) {
    const Host::Vec3 position = GetTransform().Position();
    if (Host::Distance(position, start_pos) > destinationPathStoppingDistance) {
        MoveTo(start_pos, move_speed);
        FaceToward(start_pos);
        return;
    }
    FaceToward(point);
    if (Host::Dot(GetTransform().Forward(), Host::Normalized(Host::Flat(point - position))) > FacingPointDot) {
        SetWaiting(true);
    }
}

void Enemy::WalkToPathPoint(const Host::Vec3& point) {
    MoveTo(point, move_speed);
    FaceToward(GetNextTarget());

    const Host::Vec3 way = Host::Flat(point - GetTransform().Position());
    if (Host::Length(way) < ReachDistance) {
        SetWaiting(true);
    }
    // On arrival SetWaiting has just zeroed wait_timer, so with a positive threshold a guard
    // cannot both arrive and turn back in one frame. Zeroing it after a turn gives the guard time
    // to get clear before the next check.
    if (checkFrontObstaclesWhenPatrol && wait_timer > destinationPathStoppingDistance && IsBlockedOnTheWay(way)) {
        TurnBack();
        wait_timer = 0;
    }
}

// On a loop of four points, a guard bound for 2 turns to 1, and one bound for 0 turns to 3.
void Enemy::TurnBack() {
    path_rewind = !path_rewind;
    if (type == EnemyPatrolType::Loop) {
        // A round is walked one way only: stepping the way the path now goes would, every other time, leave the guard
        // heading for what stopped it. Turning back is making for the point it came from.
        current_path = (current_path + LastPathIndex()) % (LastPathIndex() + 1);
        return;
    }
    StepAlongPath();
}

void Enemy::SetWaiting(bool isWaiting) {
    waiting = isWaiting;
    wait_timer = 0;
}

void Enemy::GoToNextPathPoint() {
    if (type == EnemyPatrolType::Loop) {
        current_path = (current_path + 1) % (LastPathIndex() + 1);
        return;
    }
    // The direction flips at either end before the step is taken. With points 0 to 2 the index
    // runs 1, 2, 1, 0, 1. With one point it flips each time, and the clamp holds it at 0.
    if (current_path <= 0 || current_path >= LastPathIndex()) {
        path_rewind = !path_rewind;
    }
    StepAlongPath();
}

void Enemy::StepAlongPath() {
    current_path = Host::Clamp(current_path + (path_rewind ? -1 : 1), 0, LastPathIndex());
}

// While there is a target, its position is stored anew each frame and the memory timer is kept at
// 0. Once the target is cleared, the guard still follows the real position of the last one until
// memory_duration has passed, 4 seconds by default, and then makes for the last position stored.
void Enemy::UpdateFollow() {
    if (!shouldChase) {
        return;
    }
    if (follow_target) {
        last_target = follow_target;
        SetFollowTarget(follow_target.Get());
    } else if (last_target && memory_duration > MinMemoryDuration) {
        memory_timer += Host::Time::DeltaTime();
        if (memory_timer < memory_duration) {
            last_seen_pos = last_target->GetTransform().Position();
        }
    }
    MoveTo(last_seen_pos, run_speed);
    FaceToward(GetNextTarget(), ChaseTurnMultiplier);
}

void Enemy::UpdateConfused() {
    if (wait_timer <= alert_wait_time) {
        return;
    }
    // Restarts the timer, so a new goal is picked after each further alert_wait_time. The goal
    // lies on a circle round the guard, at a random heading.
    SetWaiting(false);
    const Host::Quat heading = Host::AngleAxis(Host::Random::Range(0.0f, 360.0f), Host::Up);
    alert_target = GetTransform().Position() + heading * Host::Forward * _randomRadiusWhenConfused;
    MoveTo(alert_target, ConfusedSpeed);
}

void Enemy::Alert(const Host::Vec3& position) {
    if (state == EnemyState::Chase) {
        return;
    }
    ChangeState(EnemyState::Alert);
    alert_target = position;
    // Stops the guard on the spot, so that it stands while it turns to the alert; UpdateAlert sets
    // it walking later.
    StopMove();
}

void Enemy::Follow(Host::Object& target) {
    ChangeState(EnemyState::Chase);
    SetFollowTarget(&target);
    using_navmesh = true;
}

void Enemy::SetFollowTarget(Host::Object* target) {
    follow_target = target;
    if (target) {
        last_seen_pos = target->GetTransform().Position();
        memory_timer = 0;
    }
}

void Enemy::ChangeState(EnemyState newState) {
    state = newState;
    state_timer = 0;
    SetWaiting(false);
}

void Enemy::MoveTo(const Host::Vec3& position, float speed) {
    move_target = position;
    current_speed = speed;
    using_navmesh = true;
}

void Enemy::FaceToward(const Host::Vec3& position, float speedMult) {
    current_rot_target = position;
    current_rot_mult = speedMult;
}

// Making the guard's own position the goal leaves the physics step nothing to move toward. The
// stored velocity is cleared as well, or the next step would carry some of it on.
void Enemy::StopMove() {
    using_navmesh = false;
    move_target = rigid->Position();
    current_move = Host::Zero;
    rigid->SetVelocity(Host::Zero);
    if (nav_agent && nav_agent->Enabled()) {
        nav_agent->ResetPath();
    }
}

// An alert has precedence over a target, and a target's present position over the remembered one.
bool Enemy::HasReachedTarget() const {
    Host::Vec3 goal = last_seen_pos;
    if (state == EnemyState::Alert) {
        goal = alert_target;
    } else if (follow_target) {
        goal = follow_target->GetTransform().Position();
    }
    return Host::Distance(GetTransform().Position(), goal) < ReachDistance;
}

Host::Vec3 Enemy::GetNextTarget() const {
    return IsLedByAgent() ? nav_agent->NextPosition() : move_target;
}

bool Enemy::IsLedByAgent() const {
    return use_pathfind && using_navmesh && nav_agent && nav_agent->Enabled() && nav_agent->HasPath();
}

// The ray is as long as the given vector, so a unit direction looks one unit ahead. A hit on the
// followed target does not count, or a chasing guard would stop in front of it.
bool Enemy::IsBlocked(const Host::Vec3& direction) const {
    const Host::Vec3 origin = GetTransform().Position() + Host::Up * FrontRayHeight;
    const auto hit = Host::Physics::Raycast(origin, direction, Host::Length(direction), obstacle_mask);
    return hit && !(follow_target && hit->collider->GetObject().IsInside(*follow_target));
}

bool Enemy::IsBlockedOnTheWay(const Host::Vec3& toPoint) const {
    if (!IsLedByAgent()) {
        return IsBlocked(Host::Normalized(toPoint));
    }
    // The agent walks its path a stretch at a time, round the walls and furniture between it and the point, which a ray
    // toward the point would meet wherever the path bends. Along the stretch, and no farther than its corner, the check
    // meets only what stands in the agent's way, such as a disguise. A ray through the guard's middle would miss one
    // that it meets off-centre, and it would slide round that, so the check is as wide as its body.
    const Host::Vec3 stretch = Host::Flat(nav_agent->SteeringTarget() - GetTransform().Position());
    const Host::Vec3 origin = GetTransform().Position() + Host::Up * FrontRayHeight;
    return Host::Physics::SphereCast(origin, FrontCheckRadius, stretch, std::min(Host::Length(stretch), 1.0f),
                                     obstacle_mask)
        .has_value();
}

// The ray starts 0.1 above the guard's position and is 1 long, so ground up to 0.9 below still
// counts.
bool Enemy::IsGrounded() const {
    const Host::Vec3 origin = GetTransform().Position() + Host::Up * GroundRayHeight;
    return Host::Physics::Raycast(origin, Host::Down, GroundRayLength, obstacle_mask).has_value();
}

} // namespace Karvel::Scripts::Game::World
