/*
 * Looks for targets in each update and steers a guard's state by what it sees, while the Enemy on
 * the same object does the moving. OnUpdate runs a step for the current state, and the steps call
 * Notice to raise an alert, Detect to start a chase or ResumeDefault to forget the target. They
 * share seen_character and can_see_target, which describe the quarry, and vision_timer, whose
 * meaning depends on the state. A positive wait_timer holds back patrol sightings, touches and
 * hints from allies. Without an Enemy, a simpler update only raises events.
 */
#include "world/vision/EnemyVision.h"

#include "host/physics/Physics.h"
#include "world/enemies/guards/Enemy.h"
#include "world/vision/VisionCone.h"
#include "world/vision/VisionTarget.h"

namespace Karvel::Scripts::Game::World {

namespace {

/// A target that returns after this long out of sight alerts the enemy anew.
constexpr float ReappearanceTime = 0.5f;
/// How long an alerted enemy needs before it reacts to a target in its near cone.
constexpr float NearReactionTime = 0.2f;
/// How long a chase or a wait lasts at least before the enemy thinks again.
constexpr float SettlingTime = 0.5f;
// In seconds, how long Stop keeps the guard waiting.
constexpr float StopDuration = 2;

} // namespace

void EnemyVision::Describe(Host::Fields& fields) {
    fields.Optional("vision_angle", vision_angle);
    fields.Optional("vision_range", vision_range);
    fields.Optional("vision_near_range", vision_near_range);
    fields.Optional("vision_height_above", vision_height_above);
    fields.Optional("vision_height_below", vision_height_below);
    fields.Optional("touch_range", touch_range);
    fields.Optional("vision_mask", vision_mask);
    fields.Optional("group_detect", group_detect);
    fields.Optional("detect_time", detect_time);
    fields.Optional("alerted_time", alerted_time);
    fields.Optional("follow_time", follow_time);
    fields.Optional("dont_return", dont_return);
    fields.Optional("eye", eye);
    fields.Optional("vision_prefab", vision_prefab);
    fields.Optional("shouldRecalculateVisionCone", _shouldRecalculateVisionCone);
    fields.Optional("shouldShowVisionCone", _shouldShowVisionCone);
}

void EnemyVision::OnCreate() {
    JoinRoster();
    // Stays null on an object without an Enemy, which is why later code checks it before giving
    // orders.
    enemy = GetObject().Find<Enemy>();
    if (enemy) {
        enemy->onDeath.Add(this, &EnemyVision::HandleDeath);
    }
}

void EnemyVision::Initialize(float visionRange, float visionAngle, float touchRange, bool shouldRecalculateVisionCone,
                             bool shouldShowVisionCone) {
    vision_range = visionRange;
    vision_angle = visionAngle;
    touch_range = touchRange;
    _shouldRecalculateVisionCone = shouldRecalculateVisionCone;
    _shouldShowVisionCone = shouldShowVisionCone;
    InitializeVision();
}

void EnemyVision::InitializeVision() {
    if (vision_prefab) {
        vision = &Host::Instantiate(vision_prefab, {GetEye(), Host::Identity, &GetObject()});
        vision->Initialize(*this, _shouldRecalculateVisionCone);
    }
    ShowCone(_shouldShowVisionCone);
    ChangeState(EnemyState::Patrol);
    seen_character = nullptr;
}

void EnemyVision::SetWatching(bool isWatching) {
    SetEnabled(isWatching);
    ShowCone(isWatching && _shouldShowVisionCone);
}

void EnemyVision::HandleDeath() {
    ShowCone(false);
    onDeath.Raise();
}

void EnemyVision::ShowCone(bool isShown) {
    if (vision) {
        vision->GetObject().SetActive(isShown);
    }
}

void EnemyVision::OnUpdate() {
    if (!enemy) {
        UpdateWithoutMover();
        return;
    }
    if (enemy->IsPaused()) {
        return;
    }
    // Comes after the pause check, so a wait does not run down while the enemy is paused. It goes
    // on below zero, which UpdateWait relies on.
    wait_timer -= Host::Time::DeltaTime();

    // Each step reads the state afresh, so that a later one acts on a change in the same frame.
    if (enemy->GetState() == EnemyState::Patrol) {
        UpdatePatrol();
    }
    if (enemy->GetState() == EnemyState::Alert) {
        UpdateAlert();
    }
    if (enemy->GetState() == EnemyState::Chase) {
        UpdateChase();
    }
    if (enemy->GetState() == EnemyState::Confused) {
        UpdateConfused();
    }
    if (enemy->GetState() == EnemyState::Wait) {
        UpdateWait();
    }
}

// With no states to go through, onSeeTarget is raised again in every update while a target is in
// view and detect_timer has passed detect_time. Clearing seen_character makes onLostTarget fire
// once per loss.
void EnemyVision::UpdateWithoutMover() {
    detect_timer += Host::Time::DeltaTime();
    VisionTarget* target = CanSeeAnyVisionTarget();
    if (target && detect_timer > detect_time) {
        seen_character = target;
        onSeeTarget.Raise(*target, GetSeenDistance(target->GetObject()));
        vision_timer = 0;
    } else if (seen_character) {
        onLostTarget.Raise(*seen_character);
        seen_character = nullptr;
    }
}

void EnemyVision::UpdatePatrol() {
    if (wait_timer > 0) {
        return;
    }
    // Does not stop at the first find, so each visible target is noticed in turn.
    for (VisionTarget* target : VisionTarget::GetAll()) {
        if (seen_character != target && CanSeeVisionTarget(target)) {
            Notice(*target);
        }
    }
    DetectThroughAllies();
}

void EnemyVision::UpdateAlert() {
    if (VisionTarget* target = CanSeeAnyVisionTarget()) {
        // While alert, the timer rises with a target in view and falls without one, so brief gaps
        // in sight only set the detection back.
        vision_timer += Host::Time::DeltaTime();
        // After 0.6 seconds out of sight, counted from zero, the timer is near -0.6. A target that
        // then shows up is noticed anew, and this sets the timer back to zero.
        if (vision_timer < -ReappearanceTime) {
            Notice(*target);
        }
        enemy->SetAlertTarget(target->GetTransform().Position());
        if (vision_timer > detect_time) {
            Detect(*target, SeenDistance::Far);
        }
        // The near cone skips the build-up of vision_timer and asks only for a short time in the
        // alert state.
        if (enemy->GetStateTimer() > NearReactionTime && CanSeeVisionTargetNear(target)) {
            Detect(*target, CanTouchObject(target->GetObject()) ? SeenDistance::Touching : SeenDistance::Near);
        }
    } else {
        if (!seen_character) {
            onLostSeenTarget.Raise();
        }
        vision_timer -= Host::Time::DeltaTime();
    }
    if (enemy->HasReachedTarget() || enemy->GetStateTimer() > alerted_time) {
        ResumeDefault();
    }
    DetectThroughAllies();
}

void EnemyVision::UpdateChase() {
    // Saved before tracking overwrites it, so that a quarry coming back into view can be told from
    // one that never left.
    const bool couldSeeTarget = can_see_target;
    TrackSeenCharacter();
    if (can_see_target && !couldSeeTarget) {
        onDetectTarget.Raise(*seen_character, SeenDistance::Near);
    }

    const float deltaTime = Host::Time::DeltaTime();
    // During a chase the timer counts time out of sight and never drops below zero. With a
    // follow_time of 3, 2 hidden seconds and then 1 visible second leave 1, so the quarry is given
    // up after just over 2 more hidden seconds.
    vision_timer = std::max(vision_timer + (can_see_target ? -deltaTime : deltaTime), 0.0f);
    // Until this time has passed, the mover keeps the target it got from Follow even if that is
    // out of sight; afterwards it has one only while it is seen.
    if (enemy->GetStateTimer() > SettlingTime) {
        enemy->SetFollowTarget(can_see_target ? &seen_character->GetObject() : nullptr);
    }
    if (vision_timer > follow_time) {
        ResumeDefault();
    }
    // ResumeDefault has just cleared seen_character if the chase ran out of time, so that case
    // ends in confusion here as well.
    if (!seen_character || (enemy->HasReachedTarget() && !can_see_target)) {
        ChangeState(EnemyState::Confused);
    }
    DetectTouches();
}

void EnemyVision::UpdateConfused() {
    if (VisionTarget* target = CanSeeAnyVisionTarget()) {
        // The quarry it was chasing is detected at once, while any other target only raises an
        // alert.
        if (seen_character == target) {
            Detect(*target, GetSeenDistance(target->GetObject()));
        } else {
            Notice(*target);
        }
    }
    if (!dont_return && enemy->GetStateTimer() > alerted_time) {
        ResumeDefault();
    }
    DetectThroughAllies();
}

void EnemyVision::UpdateWait() {
    // Keeps can_see_target and onLostTarget up to date during the wait, without starting a chase.
    if (seen_character) {
        TrackSeenCharacter();
    }
    if (enemy->GetStateTimer() > SettlingTime && wait_timer < 0) {
        ResumeDefault();
    }
}

void EnemyVision::TrackSeenCharacter() {
    if (CanSeeVisionTarget(seen_character.Get())) {
        can_see_target = true;
    } else {
        LoseSight();
    }
}

void EnemyVision::LoseSight() {
    // The exchange clears the flag as it reads it, so a repeated call does not raise the event
    // again.
    if (std::exchange(can_see_target, false) && seen_character) {
        onLostTarget.Raise(*seen_character);
    }
}

// Joins the chase of a running ally. This guard has to see the ally, not the quarry, so the alarm
// can pass round corners.
void EnemyVision::DetectThroughAllies() {
    if (!group_detect || wait_timer > 0) {
        return;
    }
    for (const Enemy* ally : Enemy::GetAll()) {
        const Host::Object* quarry = ally->GetFollowTarget();
        if (enemy == ally || !ally->IsRunning() || !quarry ||
            !CanSeeObject(ally->GetObject(), vision_range, vision_angle)) {
            continue;
        }
        if (auto* target = quarry->Find<VisionTarget>()) {
            Detect(*target, SeenDistance::ThroughAlly);
        }
    }
}

// Reports every target within touch range in each update, not just the quarry.
void EnemyVision::DetectTouches() {
    if (wait_timer > 0) {
        return;
    }
    for (VisionTarget* target : VisionTarget::GetAll()) {
        if (CanTouchObject(target->GetObject())) {
            onTouchTarget.Raise(*target);
        }
    }
}

// Raises a suspicion only: unlike Detect, it does not make the target the seen_character.
void EnemyVision::Notice(VisionTarget& target) {
    Alert(target);
    onSeeTarget.Raise(target, GetSeenDistance(target.GetObject()));
}

void EnemyVision::Detect(VisionTarget& target, SeenDistance distance) {
    Chase(target);
    can_see_target = true;
    onDetectTarget.Raise(target, distance);
}

void EnemyVision::Alert(VisionTarget& target) {
    Alert(target.GetTransform().Position());
}

void EnemyVision::Alert(const Host::Vec3& position) {
    // An enemy that is already running is not called off, but the timer reset and the event below
    // still happen.
    if (enemy && !enemy->IsRunning()) {
        LoseSight();
        enemy->Alert(position);
    }
    vision_timer = 0;
    onAlert.Raise(position);
}

void EnemyVision::Chase(VisionTarget& target) {
    seen_character = &target;
    vision_timer = 0;
    if (enemy) {
        enemy->Follow(target.GetObject());
    }
}

void EnemyVision::ResumeDefault() {
    // Has to come before seen_character is cleared, since onLostTarget passes it on.
    LoseSight();
    seen_character = nullptr;
    wait_timer = 0;
    ChangeState(dont_return ? EnemyState::Confused : EnemyState::Patrol);
}

void EnemyVision::Stop() {
    ResumeDefault();
    // Has to follow ResumeDefault, which sets wait_timer to zero and changes the state.
    WaitFor(StopDuration);
}

void EnemyVision::WaitFor(float seconds) {
    wait_timer = seconds;
    if (enemy) {
        enemy->ChangeState(EnemyState::Wait);
        enemy->StopMove();
    }
}

void EnemyVision::StopWaiting(EnemyState stateToMoveIn) {
    wait_timer = 0;
    if (enemy && enemy->GetState() == EnemyState::Wait) {
        enemy->ChangeState(stateToMoveIn);
    }
}

void EnemyVision::ChangeState(EnemyState state) {
    if (enemy) {
        enemy->ChangeState(state);
    }
}

bool EnemyVision::CanSeeObject(const Host::Object& object, float seeRange, float seeAngle) const {
    if (!object.ActiveInHierarchy()) {
        return false;
    }
    const Host::Vec3 origin = GetEye();
    const Host::Vec3 offset = object.GetTransform().Position() - origin;
    const Host::Vec3 level = Host::Flat(offset);
    const float distance = Host::Length(level);
    // Distance and angle are measured on the flat, and height has its own limits. An angle of 90
    // reaches 45 degrees to each side.
    const bool isInCone = distance < seeRange && offset.y < vision_height_above && offset.y > -vision_height_below &&
                          Host::Angle(GetTransform().Forward(), level) < seeAngle / 2;
    // Within touch_range of the eye, measured in three dimensions, the cone does not matter, so a
    // target behind the guard passes too.
    if (!isInCone && Host::Length(offset) >= touch_range) {
        return false;
    }
    // The ray runs level at eye height, so an obstacle below the eye does not block it. Hitting a
    // collider that belongs to the object counts as seeing it.
    const auto hit = Host::Physics::Raycast(origin, Host::Normalized(level), distance, vision_mask);
    return !hit || hit->collider->GetObject().IsInside(object);
}

bool EnemyVision::CanTouchObject(const Host::Object& object) const {
    // Measured from the guard's own position rather than its eye, and walls do not matter.
    return Host::Distance(GetTransform().Position(), object.GetTransform().Position()) < touch_range;
}

SeenDistance EnemyVision::GetSeenDistance(const Host::Object& object) const {
    if (CanTouchObject(object)) {
        return SeenDistance::Touching;
    }
    return CanSeeObject(object, vision_near_range, vision_angle) ? SeenDistance::Near : SeenDistance::Far;
}

// Accepts null, which TrackSeenCharacter needs when there is no quarry. A target that cannot be
// seen is ruled out even when it is touched.
bool EnemyVision::CanSeeWithin(const VisionTarget* target, float range) const {
    return target && target->CanBeSeen() &&
           (CanTouchObject(target->GetObject()) || CanSeeObject(target->GetObject(), range, vision_angle));
}

// Returns the first visible target in roster order, which need not be the nearest, or null if
// there is none.
VisionTarget* EnemyVision::CanSeeAnyVisionTarget() const {
    const auto& targets = VisionTarget::GetAll();
    const auto seen = std::ranges::find_if(targets, [this](const auto* target) { return CanSeeVisionTarget(target); });
    return seen != targets.end() ? *seen : nullptr;
}

Host::Vec3 EnemyVision::GetEye() const {
    return eye ? eye->Position() : GetTransform().Position();
}

} // namespace Karvel::Scripts::Game::World
