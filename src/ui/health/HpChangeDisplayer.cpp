/*
 * Turns each health change into a signed, coloured label with a short punch of scale. OnCreate
 * subscribes to the health's event, and the handler uses only the change, not the current value or
 * fraction.
 */
#include "ui/health/HpChangeDisplayer.h"

#include <fmt/format.h>

#include "creature/health/Health.h"
#include "host/tweens/Tweens.h"
#include "host/widgets/Text.h"

namespace Karvel::Scripts::UI::HealthSliderSystem {
namespace {

constexpr Host::Vec3 Punch{0.25f};
constexpr float PunchDuration = 1;

} // namespace

void HpChangeDisplayer::Describe(Host::Fields& fields) {
    fields.Required("health", _health);
    fields.Required("hpChangeText", _hpChangeText);
    fields.Required("minusColor", _minusColor);
    fields.Required("plusColor", _plusColor);
}

void HpChangeDisplayer::OnCreate() {
    _health->HealthChanged.Add(this, &HpChangeDisplayer::OnHealthChanged);
}

void HpChangeDisplayer::OnHealthChanged(float /*current*/, float /*fraction*/, float change) {
    // Zero counts as a gain. The sign is chosen before rounding, so -2.6 gives "-3" and 0 gives
    // "+0".
    const bool isLoss = change < 0;
    _hpChangeText->SetText(fmt::format("{0}{1} 血量", isLoss ? "-" : "+", Host::RoundToInt(std::abs(change))));
    _hpChangeText->SetColor(isLoss ? _minusColor : _plusColor);
    // An earlier punch may still have the scale off 1, so it is reset before the next one starts.
    GetTransform().SetLocalScale(1);
    _punchTween.Replace(Host::Tweens::PunchScale(this, GetTransform(), Punch, PunchDuration));
}

} // namespace Karvel::Scripts::UI::HealthSliderSystem
