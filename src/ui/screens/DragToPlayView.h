#pragma once

#include "host/Host.h"
#include "host/tweens/Tween.h"
#include "services/ServicesFwd.h"

namespace Karvel::Scripts::UI {

/// The main menu's hint. It reports the first real drag of the joystick, and shrinks away.
class DragToPlayView final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

    Host::Event<> DidDrag;

private:
    void OnEnable() override;
    void OnDisable() override;
    Host::Routine CheckForDrag();

    Host::Ref<Joystick> _joystick;
    Host::Tween _scaleTween;
};

} // namespace Karvel::Scripts::UI
