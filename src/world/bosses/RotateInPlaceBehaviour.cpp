/*
 * Runs the boss's stay at each position. While it walks, updates only wait for the agent to
 * arrive; then the boss becomes attackable and turns through that position's look points.
 * MoveToNextPositionPoint starts the next walk.
 */
#include "world/bosses/RotateInPlaceBehaviour.h"

#include "core/CustomExtensions.h"
#include "host/navigation/NavMeshAgent.h"
#include "world/bosses/BossPosition.h"
#include "world/enemies/Attackable.h"

namespace Karvel::Scripts::Game::World {

namespace {

/// Within this many degrees of a look point the boss goes on to the next.
constexpr float LookTolerance = 5;

} // namespace

void RotateInPlaceBehaviour::Describe(Host::Fields& fields) {
    fields.Optional("rotationSpeed", _rotationSpeed);
    fields.Required("navMeshAgent", _navMeshAgent);
    fields.Required("attackable", _attackable);
    fields.Optional("bossPositions", _bossPositions);
}

void RotateInPlaceBehaviour::OnUpdate() {
    if (!_destinationReached) {
        if (!CustomExtensions::DidReachDestination(*_navMeshAgent)) {
            return;
        }
        _attackable->SetCanBeAttacked(true);
        _destinationReached = true;
    }
    if (_bossPositions.empty()) {
        return;
    }

    const auto& lookPoints = _bossPositions[_currentPositionIndex]->PatrolPoints();
    Host::Transform& body = GetTransform();
    const Host::Quat goal = Host::LookRotation(lookPoints[_currentLookIndex]->Position() - body.Position());
    // At speed 5 and a frame of 0.02 seconds this covers a tenth of the remaining turn. Each step
    // is smaller than the last, so the goal is approached but hardly ever met exactly, hence the
    // tolerance below.
    body.SetRotation(Host::Lerp(body.Rotation(), goal, _rotationSpeed * Host::Time::DeltaTime()));
    if (Host::Angle(body.Rotation(), goal) < LookTolerance) {
        // After the last point the first follows: with three points, index 2 goes to 0.
        _currentLookIndex = (_currentLookIndex + 1) % lookPoints.size();
    }
}

void RotateInPlaceBehaviour::MoveToNextPositionPoint() {
    _destinationReached = false;
    // With three positions the index stops at 2, and the agent is then sent to the place it
    // already has. The look index restarts on a change because the next position may have fewer
    // points.
    if (_currentPositionIndex + 1 < _bossPositions.size()) {
        ++_currentPositionIndex;
        _currentLookIndex = 0;
    }
    if (!_navMeshAgent->Enabled()) {
        return;
    }
    _attackable->RestoreMaterialColors();
    if (!_bossPositions.empty()) {
        _navMeshAgent->SetDestination(_bossPositions[_currentPositionIndex]->PositionPoint().Position());
    }
}

} // namespace Karvel::Scripts::Game::World
