/*
 * Moves a camera's spot from point to point in an endless ring, where the end of one tween starts
 * the next. A target entering the spot kills the tween, and its leaving starts a new one.
 */
#include "world/enemies/cameras/CameraVisionMover.h"

#include "host/tweens/Tweens.h"
#include "world/enemies/cameras/CameraVision.h"

namespace Karvel::Scripts::Game::World {

void CameraVisionMover::Describe(Host::Fields& fields) {
    fields.Required("cameraVision", _cameraVision);
    fields.Optional("moveToPointDuration", _moveToPointDuration);
    fields.Optional("moveEase", _moveEase);
    fields.Required("movePoints", _movePoints);
    if (_movePoints.empty()) {
        fields.Fail("a camera needs at least one point to look at");
    }
}

void CameraVisionMover::OnCreate() {
    _cameraVision->EnemyEnteredVision.Add(this, [this] { _moveTween.Kill(); });
    _cameraVision->EnemyExitedVision.Add(this, &CameraVisionMover::MoveToNextPoint);
    _cameraVision->GetTransform().SetPosition(_movePoints[_currentPointIndex]->Position());
    MoveToNextPoint();
}

// The index advances when a move begins, so a move cut short is not resumed: with three points, a
// spot stopped on its way to 1 goes on to 2, then 0. An empty list would make the remainder divide
// by zero, hence the check in Describe.
void CameraVisionMover::MoveToNextPoint() {
    _currentPointIndex = (_currentPointIndex + 1) % _movePoints.size();
    const Host::Vec3 point = _movePoints[_currentPointIndex]->Position();
    _moveTween.Replace(Host::Tweens::Move(this, _cameraVision->GetTransform(), point, _moveToPointDuration)
                           .SetEase(_moveEase)
                           .OnComplete([this] { MoveToNextPoint(); }));
}

} // namespace Karvel::Scripts::Game::World
