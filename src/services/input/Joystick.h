#pragma once

#include "host/Host.h"
#include "host/widgets/Pointer.h"
#include "services/ServicesFwd.h"

namespace Host {
class RectTransform;
}

namespace Karvel::Scripts::Services::Input {

enum class AxisOptions { Both, Horizontal, Vertical };

/// The on-screen joystick: a ring with a knob that the finger pushes about. It takes the touches on its own rectangle.
class Joystick : public Host::Component, public Host::IPointerHandler {
public:
    void Describe(Host::Fields& fields) override;

    /// No longer than 1, unless both axes snap.
    Host::Vec2 Direction() const { return {Horizontal(), Vertical()}; }
    float Horizontal() const;
    float Vertical() const;
    /// True while the finger is down.
    bool IsVisible() const { return _isVisible; }

    /// Where on the screen a finger that is down gives this direction.
    Host::Vec2 ScreenPointFor(const Host::Vec2& direction) const;

    virtual void TryToBecomeVisible() {}
    /// Does what lifting the finger does, for screens that open over play.
    virtual void Release();

    void OnPointerDown(const Host::PointerEvent& event) override;
    void OnDrag(const Host::PointerEvent& event) final;
    void OnPointerUp(const Host::PointerEvent& /*event*/) final { Release(); }

protected:
    void OnStart() override;

    Host::RectTransform& Background() const;
    Host::RectTransform& Handle() const;
    void ShowRing(bool isShown) const;
    void ShowRingAt(const Host::Vec2& anchoredPosition) const;
    void ShowRingUnder(const Host::PointerEvent& event) const;

private:
    /// The input's length beyond which the ring is dragged along behind the finger, if it is.
    virtual std::optional<float> FollowThreshold() const { return std::nullopt; }

    Host::Vec2 Radius() const;

    float _handleRange = 1;
    float _deadZone = 0;
    AxisOptions _axisOptions = AxisOptions::Both;
    bool _snapX = false;
    bool _snapY = false;
    Host::Ref<Host::RectTransform> _background;
    Host::Ref<Host::RectTransform> _handle;
    Host::Vec2 _input{0};
    bool _isVisible = false;
};

} // namespace Karvel::Scripts::Services::Input
