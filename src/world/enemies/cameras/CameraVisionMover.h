#pragma once

#include "host/Host.h"
#include "host/tweens/Tween.h"

namespace Karvel::Scripts::Game::World {

class CameraVision;

/// Sweeps a camera's spot round its points, and holds it still while it has something in it.
class CameraVisionMover final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

private:
    void OnCreate() override;

    void MoveToNextPoint();

    Host::Ref<CameraVision> _cameraVision;
    float _moveToPointDuration = 1.5f;
    Host::Ease _moveEase = Host::Ease::Linear;
    std::vector<Host::Ref<Host::Transform>> _movePoints;
    Host::Tween _moveTween;
    std::size_t _currentPointIndex = 0;
};

} // namespace Karvel::Scripts::Game::World
