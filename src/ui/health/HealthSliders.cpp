/*
 * Fills health bars and colours them from a gradient. The shared base either sets the fill at once
 * or tweens it; the two sliders set it from current health on start, then tween on each change.
 * They differ in the health they listen to, in easing, and in the armor fill that one of them may
 * have.
 */
#include "ui/health/HealthSliders.h"

#include "creature/health/Health.h"
#include "host/widgets/Image.h"
#include "host/widgets/WidgetTweens.h"
#include "world/ninjas/NinjaHealth.h"

namespace Karvel::Scripts::UI::HealthSliderSystem {
namespace {

constexpr float FillDuration = 0.5f;

} // namespace

void HealthBar::Describe(Host::Fields& fields) {
    fields.Required("fillImage", _fillImage);
    fields.Required("gradient", _gradient);
}

void HealthBar::SetFill(float fraction) {
    _fillImage->SetFillAmount(fraction);
    // Must follow the new fill, because the colour is worked out from the image's own amount.
    UpdateFillColor();
}

void HealthBar::FillTo(float fraction, Host::Ease ease) {
    _fillTween.Replace(
        Host::Tweens::FillAmount(this, *_fillImage, fraction, FillDuration).SetEase(ease).OnUpdate([this] {
            // The colour follows the fill on screen, not the target: halfway through a linear
            // change from 1 to 0.5 it is the gradient's colour at 0.75.
            UpdateFillColor();
        }));
}

void HealthBar::UpdateFillColor() {
    _fillImage->SetColor(_gradient.Evaluate(_fillImage->FillAmount()));
}

void HealthSlider::Describe(Host::Fields& fields) {
    HealthBar::Describe(fields);
    fields.Required("health", _health);
    fields.Optional("fillArmorImage", _fillArmorImage);
}

void HealthSlider::OnStart() {
    _health->HealthChanged.Add(this, [this](float, float fraction, float) { FillTo(fraction, Host::Ease::Linear); });
    SetFill(_health->CurrentHealthPercentage());
    // Without an armor image nothing is subscribed, which is why OnArmorChanged can use it
    // unchecked.
    if (_fillArmorImage) {
        _health->ArmorChanged.Add(this, &HealthSlider::OnArmorChanged);
        _fillArmorImage->SetFillAmount(_health->CurrentArmorPercentage());
    }
}

void HealthSlider::OnArmorChanged(float /*armor*/, float fraction, float /*change*/) {
    // Has its own tween, so armor and health can move at the same time.
    _fillArmorTween.Replace(
        Host::Tweens::FillAmount(this, *_fillArmorImage, fraction, FillDuration).SetEase(Host::Ease::Linear));
}

void NinjaHealthSlider::Describe(Host::Fields& fields) {
    HealthBar::Describe(fields);
    fields.Required("health", _health);
}

void NinjaHealthSlider::OnStart() {
    // OutQuad moves fast, then settles: after 0.25 s of the 0.5 s it has covered three quarters of
    // the change, where the linear bar has covered half.
    _health->HealthChanged.Add(this, [this](float, float fraction, float) { FillTo(fraction, Host::Ease::OutQuad); });
    SetFill(_health->CurrentHealthPercentage());
}

} // namespace Karvel::Scripts::UI::HealthSliderSystem
