#pragma once

#include "host/Host.h"
#include "host/tweens/Tween.h"

namespace Karvel::Scripts::UI::BoostsUI {

/// Bobs an offer up and down while it draws the offer's parent across the screen.
class FlyingBoost final : public Host::Component {
private:
    void OnEnable() override;
    void OnDisable() override;

    Host::Tween _flyTween;
    Host::Tween _oscillationTween;
};

} // namespace Karvel::Scripts::UI::BoostsUI
