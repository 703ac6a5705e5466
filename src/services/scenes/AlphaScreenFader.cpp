/*
 * Moves one image's alpha between 0, clear, and 1, covering, with the object switched on before a
 * show and off after a hide. Each show or hide goes through JumpTo, which completes a stored fade
 * in and then sets the starting alpha.
 */
#include "services/scenes/AlphaScreenFader.h"

#include "host/tweens/Tweens.h"
#include "host/widgets/Image.h"

namespace Karvel::Scripts::Services::ScreenFading {

namespace {

/// The fade out's share of the fade in's duration.
constexpr float FadeOutFactor = 0.35f;

} // namespace

void AlphaScreenFader::Describe(Host::Fields& fields) {
    fields.Required("fadeImage", _fadeImage);
    fields.Optional("fadeDuration", _fadeDuration);
    fields.Optional("fadeOutEase", _fadeOutEase);
    fields.Optional("fadeInEase", _fadeInEase);
}

void AlphaScreenFader::ShowCurtainImmediate() {
    GetObject().SetActive(true);
    JumpTo(1);
}

void AlphaScreenFader::ShowCurtain(Host::Callback<> onComplete) {
    GetObject().SetActive(true);
    JumpTo(0);
    _fadeTween = Fade(1, _fadeDuration).SetEase(_fadeInEase).OnComplete(std::move(onComplete));
}

void AlphaScreenFader::HideCurtainImmediate() {
    JumpTo(0);
    GetObject().SetActive(false);
}

void AlphaScreenFader::HideCurtain(Host::Callback<> onComplete) {
    JumpTo(1);
    // With the default duration of 0.5 the fade out takes 0.5 * 0.35 = 0.175. The object is
    // switched off before onComplete runs, so a completion that shows the curtain again is not
    // undone.
    Fade(0, _fadeDuration * FadeOutFactor).SetEase(_fadeOutEase).OnComplete([this, onComplete] {
        GetObject().SetActive(false);
        onComplete();
    });
}

void AlphaScreenFader::JumpTo(float alpha) {
    // Comes first because completing a tween moves the alpha to its end value, which would
    // overwrite the one set below.
    EndStoredFade();
    _fadeImage->SetAlpha(alpha);
}

Host::Tween AlphaScreenFader::Fade(float alpha, float duration) {
    return Host::Tweens::To(this, *_fadeImage, &Host::Image::Alpha, &Host::Image::SetAlpha, alpha, duration);
}

} // namespace Karvel::Scripts::Services::ScreenFading
