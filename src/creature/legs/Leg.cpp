#include "creature/legs/Leg.h"

#include "creature/body/Creature.h"
#include "creature/body/CreatureMovement.h"
#include "creature/legs/LegCollisionChecker.h"
#include "creature/legs/LegRenderer.h"
#include "host/physics/Physics.h"
#include "host/physics/RigidBody.h"

namespace Karvel::Scripts::Game::Player {

namespace {

constexpr float MinSqrSteering = 0.001f;
/// The cosine of the angle to the way it is going beyond which a leg trails.
constexpr float BehindCosine = -0.5f;
/// The parts of the hide duration after which a foot moves; the rest of the leg is still out then.
constexpr float StepHideFraction = 0.75f;
constexpr float JumpHideFraction = 0.2f;
/// A wait of whole frames that rounding has made a hair longer still takes those frames.
constexpr float FrameSlack = 0.001f;

// The search for a foothold.
constexpr float SearchHeight = 10;
constexpr float SideAngle = 20;
constexpr float GroundRayLength = 15;
constexpr float RayLength = 10;
constexpr float WallTopSearchHeight = 5;
/// A ray straight down a wall's face would meet the top or the floor as the rounding falls.
constexpr float WallTopInset = 0.05f;
constexpr float FallbackRadius = 3;
constexpr float EdgeTolerance = 0.05f;
/// Steeper than this, a surface is a face that a foot goes down rather than stands on.
constexpr float MinStandingNormalY = 0.5f;
/// How far off a face the ray down it starts, so that it misses the face itself.
constexpr float FaceInset = 0.05f;

// A foot whose way is blocked slides to the obstacle if that is near, and otherwise jumps there.
constexpr float MaxSlideDistance = 0.5f;
constexpr float SlideDuration = 0.1f;
constexpr float SlideRate = 10;

constexpr float KickMaxAngularVelocity = 10;
constexpr Host::Vec2 KickHeight{0, 3};
constexpr Host::Vec2 KickForce{200, 500};

} // namespace

void Leg::Describe(Host::Fields& fields) {
    fields.Required("creature", _creature);
    fields.Required("creatureMovement", _creatureMovement);
    fields.Required("legRenderer", _legRenderer);
    fields.Optional("legCollisionChecker", _legCollisionChecker);
    fields.Required("startPointLogic", _startPointLogic);
    fields.Required("endPoint", _endPoint);
    fields.Optional("ignoreLayers", _ignoreLayers);
    fields.Optional("ignoreLayersForClimb", _ignoreLayersForClimb);
    fields.Optional("considerMovementState", _considerMovementState);
}

bool Leg::Tick() {
    bool mustStep = false;
    if (MayStep()) {
        MeasureStep();
        _walkingDirection = Host::Normalized(_considerMovementState ? _creatureMovement->MovementVector()
                                                                    : Host::OnGround(Host::Random::InsideUnitCircle()));
        mustStep = LegIsTooLong() || LegIsLongEnoughAndBehind();
    }
    if (mustStep) {
        TryStep(true);
    }
    _previousPosition = GetTransform().Position();
    return mustStep;
}

bool Leg::MayStep() const {
    const bool isSteered =
        _creatureMovement->Enabled() && Host::SqrLength(_creatureMovement->MovementVector()) >= MinSqrSteering;
    return !_isLocked && (isSteered || !_considerMovementState);
}

void Leg::UpdatePositionByDistance(bool shouldHideShowLeg, const Host::Vec3& direction) {
    MeasureStep();
    _walkingDirection = direction;
    if (_currentStepLength > _creature->CurrentSettings().StepMaxAllowedLength()) {
        TryStep(shouldHideShowLeg);
    }
}

void Leg::CatchUp() {
    const Host::Vec3 steering = _creatureMovement->MovementVector();
    if (_isLocked || Host::SqrLength(steering) < MinSqrSteering) {
        return;
    }
    MeasureStep();
    _walkingDirection = Host::Normalized(steering);
    if (_currentStepLength > TooLongLength()) {
        // Drawn in, a leg stretched this far would sweep the floor behind the body: it goes at once and grows out to
        // its new foothold, as the legs do after a leap. A step it began in the leap is given up, for its foothold
        // was chosen from where the body was then.
        _delayCoroutine.Stop();
        _canMove = true;
        _legRenderer->HideLegWithDuration(0, 0);
        TryStep(false);
        ShowLeg();
    }
}

void Leg::SetNextPointDirection(int side) {
    if (side == 1 || side == -1) {
        _nextPointDirection = side;
    }
}

void Leg::SetFrozen(bool isFrozen) {
    if (isFrozen) {
        Lock();
    } else {
        Unlock();
    }
    _legCollisionChecker->SetEnabled(!isFrozen);
}

void Leg::MeasureStep() {
    _initialStartPosition = Host::Flat(_startPointLogic->Position());
    _currentStepLength = Host::Distance(_initialStartPosition, Host::Flat(_endPoint->Position()));
}

Host::Vec3 Leg::HipToFoot() const {
    return _endPoint->Position() - _startPointLogic->Position();
}

Host::Vec3 Leg::MotionSinceDecision() const {
    return Host::Normalized(GetTransform().Position() - _previousPosition);
}

float Leg::LegLength() const {
    return Host::SqrLength(HipToFoot());
}

bool Leg::LegIsBehind() const {
    return Host::Dot(Host::Normalized(Host::Flat(HipToFoot())), MotionSinceDecision()) < BehindCosine;
}

bool Leg::LegIsInFront() const {
    return Host::Dot(Host::Flat(HipToFoot()), _creatureMovement->MovementVector()) > 0;
}

float Leg::TooLongLength() const {
    const CreatureSettings& stage = _creature->CurrentSettings();
    return stage.StepMaxAllowedLength() * stage.StepMaxAllowedLengthMultiplier();
}

bool Leg::LegIsTooLong() const {
    return _canMove && _currentStepLength > TooLongLength();
}

bool Leg::IsOutOfReach() const {
    const float length = Host::Distance(Host::Flat(_startPointLogic->Position()), Host::Flat(_endPoint->Position()));
    return length > TooLongLength();
}

bool Leg::LegIsLongEnoughAndBehind() const {
    return _canMove && _currentStepLength > _creature->CurrentSettings().StepMaxAllowedLength() &&
           (_creature->IsClimbing() || LegIsBehind());
}

void Leg::TryStep(bool shouldHideShowLeg) {
    if (!_canMove) {
        return;
    }
    Host::RigidBody* leftBody = _previousSteppedRigidbody.Get();
    const auto foothold = TryGetGroundPosition();
    _endPointNormal = foothold ? foothold->normal : Host::Up;
    _previousSteppedRigidbody = foothold ? foothold->body : nullptr;
    if (!foothold) {
        return;
    }

    TryApplyForcesToSteppedRigidbody(leftBody);
    if (shouldHideShowLeg) {
        StartMoving(StepTo(foothold->point));
    } else {
        _endPoint->SetPosition(foothold->point);
    }
}

Host::Vec3 Leg::SearchOrigin(const Host::Vec3& direction) const {
    const float distance = _creature->CurrentSettings().StepDistanceInFront();
    return Host::WithY(_initialStartPosition + direction * distance, SearchHeight);
}

std::optional<Host::RaycastHit> Leg::TryGetGroundPosition() const {
    const CreatureSettings& stage = _creature->CurrentSettings();
    const Host::Vec3 jitter = Host::OnGround(Host::Random::InsideUnitCircle()) * stage.StepRandomCircleRadius();

    // Only a leg that steps the way the creature is steered looks for a wall to climb; one that steps at random, as on
    // the way to the exit's pad, would find the walls of a narrow way.
    const auto wall = _considerMovementState
                          ? Host::Physics::Raycast(_creatureMovement->GetTransform().Position(), _walkingDirection,
                                                   stage.StepDistanceToWallCheck(), ~_ignoreLayersForClimb)
                          : std::nullopt;
    if (wall) {
        const Host::Vec3 above = wall->point + Host::Up * WallTopSearchHeight - wall->normal * WallTopInset;
        if (auto top = Host::Physics::Raycast(above, Host::Down, RayLength, ~_ignoreLayersForClimb)) {
            return top;
        }
    }

    // The search runs down the leg's own axis, so a leg that is tilted outwards keeps to its side of the body.
    const Host::Transform& frame = GetTransform();
    const Host::Vec3 down = -frame.Up();
    const Host::Quat turn = Host::AngleAxis(SideAngle * static_cast<float>(_nextPointDirection), Host::Up);
    const Host::Vec3 origin = frame.TransformPoint(turn * frame.InverseTransformPoint(SearchOrigin(_walkingDirection)));
    auto ground = Host::Physics::Raycast(origin + jitter, down, GroundRayLength, ~_ignoreLayers);
    if (auto seen = ground ? FirstSurfaceTowards(ground->point) : std::nullopt) {
        // A sight ray that grazes the very edge it was aimed at goes on past it, to whatever lies beyond; the hip has
        // seen the foothold itself then.
        const float reach = Host::Distance(_startPointLogic->Position(), ground->point) + EdgeTolerance;
        if (Host::Distance(_startPointLogic->Position(), seen->point) > reach) {
            return ground;
        }
        // A face that hides the foothold, such as a wall beside a narrow way, is not stood on: the foot goes down it to
        // the floor. Feet go onto a wall's top by the wall check above, once the body is close enough to climb.
        if (auto below = FloorBelowFace(*seen)) {
            return below;
        }
        return seen;
    }
    // Where the hip sees nothing that way, a wide cast below the way the body goes finds somewhere to stand.
    return Host::Physics::SphereCast(SearchOrigin(MotionSinceDecision()), FallbackRadius, down, RayLength,
                                     ~_ignoreLayers);
}

std::optional<Host::RaycastHit> Leg::FirstSurfaceTowards(const Host::Vec3& point) const {
    const Host::Vec3 hip = _startPointLogic->Position();
    return Host::Physics::Raycast(hip, point - hip, RayLength, ~_ignoreLayers);
}

std::optional<Host::RaycastHit> Leg::FloorBelowFace(const Host::RaycastHit& hit) const {
    if (hit.normal.y >= MinStandingNormalY) {
        return std::nullopt;
    }
    return Host::Physics::Raycast(hit.point + hit.normal * FaceInset, Host::Down, RayLength, ~_ignoreLayers);
}

bool Leg::IsBehindTheWay() const {
    return Host::Dot(Host::Flat(HipToFoot()), _creatureMovement->MovementVector()) < 0;
}

void Leg::TryApplyForcesToSteppedRigidbody(Host::RigidBody* body) const {
    if (!body) {
        return;
    }
    const float height = Host::Random::Range(KickHeight);
    const float force = Host::Random::Range(KickForce) * _creature->CurrentSettings().SteppedForceMultiplier();
    body->SetMaxAngularVelocity(KickMaxAngularVelocity);
    body->SetVelocity(Host::Zero);
    body->SetAngularVelocity(Host::Zero);
    body->AddForceAtPosition(Host::Normalized(Host::Up * height - HipToFoot()) * force, _endPoint->Position());
}

void Leg::FixCollisionProblem() {
    const Host::Vec3 foot = _endPoint->Position();
    if (const auto hit = FirstSurfaceTowards(foot)) {
        // A foot that the body has left behind on a top, as it goes down the far side of a wall, lets go of the top
        // and goes down the face to the floor; hung on the edge, every such foot would cling to the face at once. A
        // loose thing is left to the slide: it moves, and its faces are close round the body.
        if (!hit->body && IsBehindTheWay()) {
            if (const auto below = FloorBelowFace(*hit)) {
                StartMoving(JumpTo(below->point, below->normal, below->body));
                return;
            }
        }
        if (Host::Distance(hit->point, foot) > MaxSlideDistance) {
            StartMoving(JumpTo(hit->point, hit->normal, hit->body));
        } else if (!IsOutOfReach() || !MayStep()) {
            StartMoving(SlideTo(hit->point, hit->normal));
        }
    }
}

void Leg::StartMoving(Host::Routine routine) {
    _canMove = false;
    _delayCoroutine.Stop();
    _delayCoroutine = Host::StartRoutine(this, std::move(routine));
}

Host::Routine Leg::StepTo(Host::Vec3 point) {
    const float pace = StepPace();
    _legRenderer->HideLeg({}, pace);
    co_await Host::Wait(_legRenderer->HideDuration() * StepHideFraction / pace);
    _endPoint->SetPosition(point);
    if (!_isLocked) {
        _legRenderer->ShowLeg({}, pace);
    }
    _canMove = true;
}

Host::Routine Leg::JumpTo(Host::Vec3 point, Host::Vec3 normal, Host::Ref<Host::RigidBody> body) {
    HideLeg();
    co_await Host::Wait(_legRenderer->HideDuration() * JumpHideFraction);
    _endPoint->SetPosition(point);
    _endPointNormal = normal;
    _previousSteppedRigidbody = body;
    ShowLeg();
    _canMove = true;
}

Host::Routine Leg::SlideTo(Host::Vec3 point, Host::Vec3 normal) {
    for (const float start = Host::Time::Now(); Host::Time::Now() - start < SlideDuration;) {
        const float fraction = SlideRate * Host::Time::DeltaTime();
        _endPoint->SetPosition(Host::Lerp(_endPoint->Position(), point, fraction));
        _endPointNormal = Host::Lerp(_endPointNormal, normal, fraction);
        co_await Host::NextFrame();
    }
    _canMove = true;
}

float Leg::StepPace() const {
    const float pace = _creatureMovement->PaceOverStage();
    const float frame = Host::Time::DeltaTime();
    if (frame <= 0) {
        return pace;
    }
    // The scheduler waits its stage's delay over the pace, in whole frames, so at a bought speed the legs come up to
    // twice as often as at the stage's own speed. A step is quicker by as much, so that no more legs are mid-step at
    // once, and by the pace again, so that a fast creature keeps most of its legs on show rather than a third of them
    // drawn short.
    const auto frames = [frame](float delay) { return std::max(std::ceil(delay / frame - FrameSlack), 1.0f); };
    const float delay = _creature->CurrentSettings().DelayBetweenLegsUpdate();
    return pace * frames(delay) / frames(delay / pace);
}

void Leg::ShowLeg() {
    _legRenderer->ShowLeg();
}

void Leg::HideLeg() {
    _legRenderer->HideLeg();
}

void Leg::EnableLeg() {
    const float radius = _creature->CurrentSettings().EndPointsParentSize();
    _endPoint->SetPosition(Host::Flat(_creature->GetTransform().Position()) +
                           Host::OnGround(Host::Random::InsideUnitCircle()) * radius);
    _endPointNormal = Host::Up;
    _legRenderer->HideLegWithDuration(0, 0);
    SetFrozen(false);
    SetInUse(true);
    ShowLeg();
}

void Leg::DisableLeg() {
    _legRenderer->HideLeg({this, [this] { SetInUse(false); }});
}

void Leg::SetInUse(bool isInUse) {
    GetObject().SetActive(isInUse);
    _endPoint->GetObject().SetActive(isInUse);
}

} // namespace Karvel::Scripts::Game::Player
