#pragma once

#include "host/Host.h"
#include "host/tweens/Tween.h"

namespace Host {
class Text;
}

namespace Karvel::Scripts::Game::Player {
class Health;
}

namespace Karvel::Scripts::UI::HealthSliderSystem {

/// The label that spells out the creature's last change of health.
class HpChangeDisplayer final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

private:
    void OnCreate() override;
    void OnHealthChanged(float current, float fraction, float change);

    Host::Ref<Game::Player::Health> _health;
    Host::Ref<Host::Text> _hpChangeText;
    Host::Color _minusColor;
    Host::Color _plusColor;
    Host::Tween _punchTween;
};

} // namespace Karvel::Scripts::UI::HealthSliderSystem
