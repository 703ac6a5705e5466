#pragma once

#include "creature/Declarations.h"
#include "host/Host.h"
#include "host/tweens/Tween.h"

namespace Karvel::Scripts::Game::Player {

/// Turns a component's object about the vertical axis to a local angle, by the shortest way.
Host::Tween TurnToHeading(const Host::Component& component, float angle, float duration);

/// Sways its object to the side that the player last steered to.
class CameraRotator final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(IInputService& inputService) { _inputService = &inputService; }

    void RestartRotation(float toAngle);

private:
    void OnUpdate() override;
    void OnDisable() override { _rotationTween.Kill(); }

    float _rotationDuration = 2;
    Host::Ease _rotationEase = Host::Ease::Linear;
    float _leftAngle = -20;
    float _rightAngle = 20;

    IInputService* _inputService = nullptr;
    Host::Tween _rotationTween;
    bool _isTurnedRight = false;
};

/// A trigger in a level that turns the camera rig when the creature enters it.
class CameraAngleChanger final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

private:
    void OnTriggerEnter(Host::Collider& other) override;

    float _newYAngle = 0;
    float _duration = 1;
    Host::Ease _ease = Host::Ease::Linear;
};

} // namespace Karvel::Scripts::Game::Player
