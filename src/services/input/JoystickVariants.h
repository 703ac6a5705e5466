#pragma once

#include "services/input/Joystick.h"

namespace Karvel::Scripts::Services::Input {

/// Stays where it is authored.
class FixedJoystick final : public Joystick {};

/// Appears where the finger goes down, and stays there.
class FloatingJoystick final : public Joystick {
public:
    void OnPointerDown(const Host::PointerEvent& event) override;
    void Release() override;

private:
    void OnStart() override;
};

/// Appears where the finger goes down, and is dragged along behind it. It is fainter while it is not touched.
class DynamicJoystick final : public Joystick {
public:
    void Describe(Host::Fields& fields) override;

    void OnPointerDown(const Host::PointerEvent& event) override;
    void Release() override;
    void TryToBecomeVisible() override;

    void MakeFollowFinger();
    void MakeNotFollowFinger();
    void SetIdleAlpha() const { SetAlphas(_idleAlpha, _idleAlpha); }
    void SetActiveAlpha() const { SetAlphas(_activeBackgroundAlpha, _activeHandleAlpha); }

private:
    void OnStart() override;
    std::optional<float> FollowThreshold() const override;

    void SetAlphas(float background, float handle) const;

    float _moveThreshold = 1;
    /// True leaves the ring where the finger went down, and rests it at the idle position between touches.
    bool _actAsFloatingJoystick = false;
    Host::Vec2 _idlePosition{0, 450};
    float _idleAlpha = 0.4f;
    float _activeBackgroundAlpha = 0.6f;
    float _activeHandleAlpha = 0.9f;
    bool _beVisible = false;
};

enum class JoystickType { Fixed, Floating, Dynamic };

/// Moves like any of the other three.
class VariableJoystick final : public Joystick {
public:
    void Describe(Host::Fields& fields) override;

    void OnPointerDown(const Host::PointerEvent& event) override;
    void Release() override;

    void SetMode(JoystickType mode);

private:
    void OnStart() override;
    std::optional<float> FollowThreshold() const override;

    float _moveThreshold = 1;
    JoystickType _joystickType = JoystickType::Fixed;
    Host::Vec2 _fixedPosition{0};
};

} // namespace Karvel::Scripts::Services::Input
