#pragma once

#include "host/Host.h"
#include "host/tweens/Tween.h"

namespace Host {
class Image;
}

namespace Karvel::Scripts::Game::Player {
class Health;
}

namespace Karvel::Scripts::Game::World {
class NinjaHealth;
}

namespace Karvel::Scripts::UI::HealthSliderSystem {

/// A health bar's fill, whose colour tells how full it is.
class HealthBar : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

protected:
    void SetFill(float fraction);
    void FillTo(float fraction, Host::Ease ease);

private:
    void UpdateFillColor();

    Host::Ref<Host::Image> _fillImage;
    Host::Gradient _gradient;
    Host::Tween _fillTween;
};

/// The creature's health, and its armor if there is an image for that.
class HealthSlider final : public HealthBar {
public:
    void Describe(Host::Fields& fields) override;

private:
    void OnStart() override;
    void OnArmorChanged(float armor, float fraction, float change);

    Host::Ref<Game::Player::Health> _health;
    Host::Ref<Host::Image> _fillArmorImage;
    Host::Tween _fillArmorTween;
};

class NinjaHealthSlider final : public HealthBar {
public:
    void Describe(Host::Fields& fields) override;

private:
    void OnStart() override;

    Host::Ref<Game::World::NinjaHealth> _health;
};

} // namespace Karvel::Scripts::UI::HealthSliderSystem
