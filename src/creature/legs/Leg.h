#pragma once

#include <optional>

#include "creature/Declarations.h"
#include "host/Host.h"

namespace Karvel::Scripts::Game::Player {

/// One leg: a hip that travels with the body, and a foot that stays planted until it has fallen too far behind.
class Leg : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

    Host::Transform& StartPointLogic() const { return *_startPointLogic; }
    Host::Transform& EndPoint() const { return *_endPoint; }
    Host::Vec3 EndPointNormal() const { return _endPointNormal; }
    Creature& GetCreature() const { return *_creature; }
    /// False while a step or a re-seat is under way.
    bool CanMove() const { return _canMove; }
    LegRenderer& GetLegRenderer() const { return *_legRenderer; }
    LegCollisionChecker& GetLegCollisionChecker() const { return *_legCollisionChecker; }
    Host::LayerMask IgnoreLayers() const { return _ignoreLayers; }

    /// True: the leg steps only while the player steers, and that way. False: whenever it is too long, and any way.
    bool ConsiderMovementState() const { return _considerMovementState; }
    void SetConsiderMovementState(bool consider) { _considerMovementState = consider; }

    /// Steps if the leg has to, and tells whether it had to.
    bool Tick();
    void TryStep(bool shouldHideShowLeg);
    /// Steps in the given direction unless the foot is still under the hip.
    void UpdatePositionByDistance(bool shouldHideShowLeg, const Host::Vec3& direction);
    /// Steps at once the way the creature is steered, if the body has gone too far from the foot: for a leg that was
    /// held while the creature moved on, as while it regrows its legs.
    void CatchUp();
    /// The side, +1 or -1, to which the next foothold is turned.
    void SetNextPointDirection(int side);
    /// Moves the foot onto whatever has come between it and the hip.
    void FixCollisionProblem();

    void Lock() { _isLocked = true; }
    void Unlock() { _isLocked = false; }
    /// A frozen leg is locked, and does not re-seat its foot either.
    void SetFrozen(bool isFrozen);

    Host::Vec3 HipToFoot() const;
    /// The squared distance from hip to foot.
    float LegLength() const;
    bool LegIsBehind() const;
    bool LegIsInFront() const;
    bool LegIsTooLong() const;
    bool LegIsLongEnoughAndBehind() const;

    void ShowLeg();
    void HideLeg();
    void EnableLeg();
    void DisableLeg();
    /// Activates or deactivates the leg together with its foot.
    void SetInUse(bool isInUse);

private:
    /// The leg may decide to step now: it is free, and the creature is steered or the leg does not wait for that.
    bool MayStep() const;
    void MeasureStep();
    /// The horizontal hip-to-foot length beyond which a leg must step.
    float TooLongLength() const;
    /// The foot is too far from the hip, now, to stay. Such a foot is not slid along what hides it while the leg may
    /// step: a slide may be hidden again at once, and a leg that keeps sliding never gets its turn to step. A leg that
    /// may not step, as when the creature stands, slides, or it would stay drawn through what hides it.
    bool IsOutOfReach() const;
    Host::Vec3 MotionSinceDecision() const;
    Host::Vec3 SearchOrigin(const Host::Vec3& direction) const;
    std::optional<Host::RaycastHit> TryGetGroundPosition() const;
    std::optional<Host::RaycastHit> FirstSurfaceTowards(const Host::Vec3& point) const;
    /// The floor at the foot of a face that a foot must not stand on; nothing if the hit is not such a face.
    std::optional<Host::RaycastHit> FloorBelowFace(const Host::RaycastHit& hit) const;
    /// The foot lies behind the way the creature is steered.
    bool IsBehindTheWay() const;
    void TryApplyForcesToSteppedRigidbody(Host::RigidBody* body) const;

    /// Keeps the leg from deciding anew until the routine has ended.
    void StartMoving(Host::Routine routine);
    Host::Routine StepTo(Host::Vec3 point);
    Host::Routine JumpTo(Host::Vec3 point, Host::Vec3 normal, Host::Ref<Host::RigidBody> body);
    Host::Routine SlideTo(Host::Vec3 point, Host::Vec3 normal);

    Host::Ref<Creature> _creature;
    Host::Ref<CreatureMovement> _creatureMovement;
    Host::Ref<LegRenderer> _legRenderer;
    Host::Ref<LegCollisionChecker> _legCollisionChecker;
    Host::Ref<Host::Transform> _startPointLogic;
    Host::Ref<Host::Transform> _endPoint;
    Host::LayerMask _ignoreLayers;
    Host::LayerMask _ignoreLayersForClimb;
    bool _considerMovementState = true;

    bool _canMove = true;
    bool _isLocked = false;
    Host::Vec3 _initialStartPosition;
    Host::Vec3 _walkingDirection;
    Host::Vec3 _endPointNormal = Host::Up;
    Host::Vec3 _previousPosition;
    float _currentStepLength = 0;
    int _nextPointDirection = 0;
    Host::Ref<Host::RigidBody> _previousSteppedRigidbody;
    Host::RoutineHandle _delayCoroutine;
};

} // namespace Karvel::Scripts::Game::Player
