#pragma once

#include "host/Host.h"
#include "world/vision/EnemyState.h"
#include "world/vision/Roster.h"

namespace Host {
class NavMeshAgent;
class RigidBody;
} // namespace Host

namespace Karvel::Scripts::Game::World {

/// A guard's legs: it walks the patrol path, goes to look at an alert, runs after a target and wanders when confused.
/// The vision on the same object decides which. Long moves go through the navigation agent, the last unit of each
/// through the rigid body.
class Enemy final : public Host::Component, public Roster<Enemy> {
public:
    void Describe(Host::Fields& fields) override;

    /// Must come before the first frame.
    void Initialize(EnemyPatrolType patrolType, const std::vector<Host::Ref<Host::Object>>& patrolPath, float moveSpeed,
                    float runSpeed, float rotateSpeed, float pauseOnPath);

    Host::Event<> onDeath;

    void Kill() { onDeath.Raise(); }
    /// Ignored during a chase.
    void Alert(const Host::Vec3& position);
    void Follow(Host::Object& target);
    /// With null the mover goes on from memory.
    void SetFollowTarget(Host::Object* target);
    void SetAlertTarget(const Host::Vec3& position) { alert_target = position; }
    void ChangeState(EnemyState newState);
    void MoveTo(const Host::Vec3& position, float speed);
    void FaceToward(const Host::Vec3& position, float speedMult = 1);
    void StopMove();
    void Pause() { paused = true; }
    void UnPause() { paused = false; }
    void ChangeShouldChase(bool chases) { shouldChase = chases; }

    bool HasReachedTarget() const;
    Host::Vec3 GetNextTarget() const;
    Host::Object* GetFollowTarget() const { return follow_target.Get(); }
    EnemyState GetState() const { return state; }
    float GetStateTimer() const { return state_timer; }
    Host::Vec3 GetMove() const { return move_vect; }
    Host::Vec3 GetFacing() const { return face_vect; }
    float GetRotationVelocity() const { return rotate_val; }
    bool IsRunning() const { return state == EnemyState::Chase; }
    bool IsPaused() const { return paused; }

private:
    void OnUpdate() override;
    void OnPhysicsStep() override;
    void OnDestroy() override { LeaveRoster(); }

    void UpdateAlert();
    void UpdatePatrol();
    void UpdateFollow();
    void UpdateConfused();
    void Turn();

    void WatchPathPoint(const Host::Vec3& point);
    void WalkToPathPoint(const Host::Vec3& point);
    void SetWaiting(bool isWaiting);
    void TurnBack();
    void GoToNextPathPoint();
    void StepAlongPath();
    int LastPathIndex() const { return static_cast<int>(path_list.size()) - 1; }

    bool IsLedByAgent() const;
    bool IsBlocked(const Host::Vec3& direction) const;
    /// The front check toward a path point, along the stretch of the way that the agent walks now.
    bool IsBlockedOnTheWay(const Host::Vec3& toPoint) const;
    bool IsGrounded() const;

    float move_speed = 2;
    float run_speed = 4;
    float rotate_speed = 120;
    float fall_speed = 5;
    Host::LayerMask obstacle_mask = Host::LayerMask::All();
    bool use_pathfind = false;
    bool checkFrontObstaclesWhenPatrol = true;
    /// How far a watchman may stray from his post; also the seconds before a blocked walker turns back again.
    float destinationPathStoppingDistance = 2;
    float _randomRadiusWhenConfused = 5;
    EnemyState state = EnemyState::Patrol;
    EnemyPatrolType type = EnemyPatrolType::Rewind;
    float wait_time = 1;
    float alert_wait_time = 3;
    float alert_walk_time = 10;
    Host::Ref<Host::Object> follow_target;
    float memory_duration = 4;

    Host::Ref<Host::RigidBody> rigid;
    Host::Ref<Host::NavMeshAgent> nav_agent;
    float state_timer = 0;
    bool paused = false;

    Host::Vec3 move_target;
    Host::Vec3 move_vect;
    Host::Vec3 current_move;
    float current_speed = 1;
    bool using_navmesh = false;

    Host::Vec3 current_rot_target;
    float current_rot_mult = 1;
    Host::Vec3 face_vect;
    float rotate_val = 0;

    Host::Vec3 start_pos;
    std::vector<Host::Vec3> path_list;
    int current_path = 0;
    bool path_rewind = false;
    bool waiting = false;
    float wait_timer = 0;

    Host::Vec3 alert_target;
    Host::Vec3 last_seen_pos;
    Host::Ref<Host::Object> last_target;
    float memory_timer = 0;
    bool shouldChase = true;
};

} // namespace Karvel::Scripts::Game::World
