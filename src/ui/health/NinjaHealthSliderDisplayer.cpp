/*
 * Starts the bar transparent, then on each health change fades it in and passes the current health
 * to the inherited HideLater, in that order.
 */
#include "ui/health/NinjaHealthSliderDisplayer.h"

#include "world/ninjas/NinjaHealth.h"

namespace Karvel::Scripts::UI::HealthSliderSystem {

void NinjaHealthSliderDisplayer::Describe(Host::Fields& fields) {
    HealthBarFader::Describe(fields);
    fields.Required("health", _health);
}

void NinjaHealthSliderDisplayer::OnCreate() {
    SetAlpha(0);
    _health->HealthChanged.Add(this, [this](float current, float, float) {
        Show();
        HideLater(current);
    });
}

} // namespace Karvel::Scripts::UI::HealthSliderSystem
