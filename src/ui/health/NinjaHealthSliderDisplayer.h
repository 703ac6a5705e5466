#pragma once

#include "ui/health/HealthBarFader.h"

namespace Karvel::Scripts::Game::World {
class NinjaHealth;
}

namespace Karvel::Scripts::UI::HealthSliderSystem {

/// Shows a ninja's health bar for a while after each change.
class NinjaHealthSliderDisplayer final : public HealthBarFader {
public:
    void Describe(Host::Fields& fields) override;

    void Show() { FadeTo(1); }

private:
    void OnCreate() override;

    Host::Ref<Game::World::NinjaHealth> _health;
};

} // namespace Karvel::Scripts::UI::HealthSliderSystem
