#pragma once

#include "host/Host.h"

namespace Host {
class Camera;
}

namespace GameCore::Scripts::Utilities {

/// Draws a random rotation once, and goes back to it whenever it is enabled.
class RotationRandomizer final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

private:
    static constexpr Host::Vec2 FullTurn{0, 359};

    void OnCreate() override;
    void OnEnable() override { GetTransform().SetLocalRotation(_initialRotation); }

    Host::Vec2 _minMaxXRotation = FullTurn;
    Host::Vec2 _minMaxYRotation = FullTurn;
    Host::Vec2 _minMaxZRotation = FullTurn;
    Host::Quat _initialRotation = Host::Identity;
};

/// Keeps flat content facing the screen.
class LookAtCamera final : public Host::Component {
private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Host::Ref<Host::Camera> _mainCamera;
};

} // namespace GameCore::Scripts::Utilities
