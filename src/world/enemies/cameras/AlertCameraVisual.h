#pragma once

#include "host/Host.h"

namespace Host {
class SpriteRenderer;
} // namespace Host

namespace Karvel::Scripts::Game::World {

class CameraVision;
class ILocationInfoHolder;

/// A security camera's body: it follows its spot, and colours the spot and the beam.
class AlertCameraVisual final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(ILocationInfoHolder& locationInfoHolder) { _locationInfoHolder = &locationInfoHolder; }

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    void ShowIdleColor();
    void ShowColor(const Host::Color& color);

    Host::Ref<CameraVision> _cameraVision;
    Host::Ref<Host::SpriteRenderer> _visionAreaRenderer;
    Host::Ref<Host::SpriteRenderer> _cameraVisionConeRenderer;
    Host::Color _alertColor{1, 0, 0, 1};
    ILocationInfoHolder* _locationInfoHolder = nullptr;
};

} // namespace Karvel::Scripts::Game::World
