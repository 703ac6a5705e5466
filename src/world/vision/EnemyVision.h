#pragma once

#include "host/Host.h"
#include "world/vision/EnemyState.h"
#include "world/vision/Roster.h"

namespace Karvel::Scripts::Game::World {

class Enemy;
class VisionCone;
class VisionTarget;

/// How close a target was when it was noticed.
enum class SeenDistance { Touching, Near, Far, ThroughAlly };

/// An enemy's eyes. With a mover on the same object it turns glimpses into alerts and alerts into chases; without
/// one it only reports what it sees.
class EnemyVision final : public Host::Component, public Roster<EnemyVision> {
public:
    void Describe(Host::Fields& fields) override;

    void Initialize(float visionRange, float visionAngle, float touchRange, bool shouldRecalculateVisionCone,
                    bool shouldShowVisionCone);
    void InitializeWithoutValues() { InitializeVision(); }

    Host::Event<VisionTarget&, SeenDistance> onSeeTarget;
    /// A chase begins, or its target is back in sight.
    Host::Event<VisionTarget&, SeenDistance> onDetectTarget;
    /// The chased or watched target has left sight.
    Host::Event<VisionTarget&> onLostTarget;
    /// Raised in every frame of an alert with nothing in sight.
    Host::Event<> onLostSeenTarget;
    Host::Event<VisionTarget&> onTouchTarget;
    Host::Event<const Host::Vec3&> onAlert;
    Host::Event<> onDeath;

    void Alert(VisionTarget& target);
    void Alert(const Host::Vec3& position);
    void Chase(VisionTarget& target);
    void ResumeDefault();
    /// Gives up, and stands for a moment.
    void Stop();
    /// Stands still and notices nothing new. An infinite wait lasts until the next command.
    void WaitFor(float seconds);
    void StopWaiting(EnemyState stateToMoveIn);
    void PauseVisionFor(float seconds) { wait_timer = seconds; }
    /// Switches the vision on or off together with its cone.
    void SetWatching(bool isWatching);

    bool CanSeeVisionTarget(const VisionTarget* target) const { return CanSeeWithin(target, vision_range); }
    bool CanSeeVisionTargetNear(const VisionTarget* target) const { return CanSeeWithin(target, vision_near_range); }
    bool CanSeeObject(const Host::Object& object, float seeRange, float seeAngle) const;
    bool CanTouchObject(const Host::Object& object) const;
    SeenDistance GetSeenDistance(const Host::Object& object) const;

    Host::Vec3 GetEye() const;
    /// Both may be null.
    Enemy* GetEnemy() const { return enemy.Get(); }
    VisionCone* GetVisionCone() const { return vision.Get(); }

    float VisionAngle() const { return vision_angle; }
    float VisionRange() const { return vision_range; }
    float VisionNearRange() const { return vision_near_range; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override { LeaveRoster(); }

    void InitializeVision();
    void HandleDeath();
    void ShowCone(bool isShown);
    void ChangeState(EnemyState state);

    void UpdateWithoutMover();
    void UpdatePatrol();
    void UpdateAlert();
    void UpdateChase();
    void UpdateConfused();
    void UpdateWait();
    void TrackSeenCharacter();
    /// However the enemy comes to look away, each detection ends in one loss: its gun and its target rely on that.
    void LoseSight();
    void DetectThroughAllies();
    void DetectTouches();

    void Notice(VisionTarget& target);
    void Detect(VisionTarget& target, SeenDistance distance);
    bool CanSeeWithin(const VisionTarget* target, float range) const;
    VisionTarget* CanSeeAnyVisionTarget() const;

    float vision_angle = 30;
    float vision_range = 10;
    float vision_near_range = 5;
    float vision_height_above = 1;
    float vision_height_below = 10;
    float touch_range = 1;
    Host::LayerMask vision_mask = Host::LayerMask::All();
    bool group_detect = false;
    float detect_time = 1;
    float alerted_time = 10;
    float follow_time = 10;
    bool dont_return = false;
    Host::Ref<Host::Transform> eye;
    Host::Template<VisionCone> vision_prefab;
    bool _shouldRecalculateVisionCone = true;
    bool _shouldShowVisionCone = true;

    Host::Ref<Enemy> enemy;
    Host::Ref<VisionTarget> seen_character;
    Host::Ref<VisionCone> vision;
    float detect_timer = 0;
    /// In an alert, time in sight less time out of it; in a chase, the other way round.
    float vision_timer = 0;
    float wait_timer = 0;
    bool can_see_target = false;
};

} // namespace Karvel::Scripts::Game::World
