/*
 * Drives a bar's alpha with two tweens, one for the fade and one for the wait before hiding. Each
 * request replaces the last of its kind, so repeated changes keep pushing the hiding back.
 */
#include "ui/health/HealthBarFader.h"

#include "host/widgets/CanvasGroup.h"
#include "host/widgets/WidgetTweens.h"

namespace Karvel::Scripts::UI::HealthSliderSystem {
namespace {

constexpr float FadeDuration = 0.2f;
constexpr float NothingLeft = 0.001f;
constexpr float DelayToHideEmpty = 0.75f;

} // namespace

void HealthBarFader::Describe(Host::Fields& fields) {
    fields.Required("canvasGroup", _canvasGroup);
    fields.Optional("delayToHide", _delayToHide);
}

void HealthBarFader::Hide() {
    FadeTo(0);
}

void HealthBarFader::SetAlpha(float alpha) {
    _canvasGroup->SetAlpha(alpha);
}

void HealthBarFader::FadeTo(float alpha, float delay) {
    _fadeTween.Replace(Host::Tweens::Fade(this, *_canvasGroup, alpha, FadeDuration).SetDelay(delay));
}

void HealthBarFader::HideLater(float valueLeft) {
    // With 0.0005 left the wait is 0.75 s, with 20 left it is _delayToHide. Hide is virtual, so a
    // derived class can still refuse when the time comes.
    _hideDelayTween.Replace(
        Host::Tweens::After(this, valueLeft <= NothingLeft ? DelayToHideEmpty : _delayToHide, [this] { Hide(); }));
}

} // namespace Karvel::Scripts::UI::HealthSliderSystem
