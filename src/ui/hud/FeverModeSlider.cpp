/*
 * Drives the fever bar's fill, frame, text and pulse from the events of the creature's FeverMode.
 * Progress events move the fill and may shake the text or start a pulse. A fever start tops the
 * bar up, drains it and shows the frame; its end fades the frame and settles the scale. Each
 * effect has its own tween handle, so one can be replaced without touching the others.
 */
#include "ui/hud/FeverModeSlider.h"

#include "creature/body/Creature.h"
#include "creature/fever/FeverMode.h"
#include "host/widgets/Image.h"
#include "host/widgets/WidgetTweens.h"

namespace Karvel::Scripts::UI::FeverModeUI {
namespace {

constexpr float ProgressFillDuration = 0.4f;
constexpr float TopUpDuration = 0.25f;
constexpr float FrameFadeDuration = 0.5f;
constexpr Host::Vec3 TextPunch{0.5f};
constexpr float TextPunchDuration = 0.75f;
constexpr float NearlyFullScale = 1.2f;
constexpr float NearlyFullPulseDuration = 0.25f;
constexpr float FeverScale = 1.25f;
constexpr float FeverPulseDuration = 0.5f;
constexpr float SettleDuration = 0.3f;

} // namespace

void FeverModeSlider::Describe(Host::Fields& fields) {
    fields.Required("fillImage", _fillImage);
    fields.Required("frameImage", _frameImage);
    fields.Required("feverText", _feverText);
    fields.Required("sliderTransform", _sliderTransform);
    fields.Optional("minProgressToStartPulsing", _minProgressToStartPulsing);
    fields.Optional("minProgressToShakeText", _minProgressToShakeText);
}

void FeverModeSlider::OnCreate() {
    Game::Player::FeverMode& fever = _creature->GetFeverMode();
    fever.FeverStart.Add(this, &FeverModeSlider::OnFeverStart);
    fever.FeverProgressChanged.Add(this, &FeverModeSlider::OnProgressChanged);
    fever.FeverEnd.Add(this, &FeverModeSlider::OnFeverEnd);
    fever.TurnedOff.Add(this, [this] { GetObject().SetActive(false); });
    fever.TurnedOn.Add(this, [this] { GetObject().SetActive(true); });
    // The frame waits transparent and inactive until OnFeverStart brings it in.
    _frameImage->SetAlpha(0);
    _frameImage->GetObject().SetActive(false);
}

void FeverModeSlider::OnStart() {
    // Progress made before this point is read directly and set without a tween, so the bar does
    // not start out wrong until the next event.
    const float progress = _creature->GetFeverMode().CurrentProgress();
    _fillImage->SetFillAmount(progress);
    PulseIfNearlyFull(progress);
}

void FeverModeSlider::OnProgressChanged(float progress) {
    if (progress > _minProgressToShakeText) {
        _textShakeTween.Complete();
        _textShakeTween = Host::Tweens::PunchScale(this, *_feverText, TextPunch, TextPunchDuration);
    }
    PulseIfNearlyFull(progress);
    FillTo(progress, ProgressFillDuration);
}

void FeverModeSlider::OnFeverStart(float duration) {
    _frameImage->SetAlpha(0);
    _frameImage->GetObject().SetActive(true);
    _frameTween.Replace(Host::Tweens::Fade(this, *_frameImage, 1, FrameFadeDuration));
    // The top-up is taken out of the fever's own time: a 10 s fever fills for 0.25 s and drains
    // for 9.75 s, reaching 0 after 10 s in all.
    FillTo(1, TopUpDuration).OnComplete([this, duration] { FillTo(0, duration - TopUpDuration); });
    Pulse(FeverScale, FeverPulseDuration);
}

void FeverModeSlider::OnFeverEnd() {
    // The frame is deactivated only once it is fully transparent, so it does not vanish at a jump.
    _frameTween.Replace(Host::Tweens::Fade(this, *_frameImage, 0, FrameFadeDuration).OnComplete([this] {
        _frameImage->GetObject().SetActive(false);
    }));
    // The pulse loops forever, so something has to take its place here to bring the scale back to
    // 1.
    _pulseTween.Replace(Host::Tweens::Scale(this, *_sliderTransform, 1, SettleDuration));
}

void FeverModeSlider::PulseIfNearlyFull(float progress) {
    // The limit is exclusive: at the default 0.7, progress of 0.7 does not pulse but 0.71 does.
    // The IsPlaying test keeps repeated progress events from restarting a pulse.
    if (progress > _minProgressToStartPulsing && !_pulseTween.IsPlaying()) {
        Pulse(NearlyFullScale, NearlyFullPulseDuration);
    }
}

void FeverModeSlider::Pulse(float scale, float duration) {
    _pulseTween.Complete();
    _pulseTween = Host::Tweens::Scale(this, *_sliderTransform, scale, duration)
                      .SetEase(Host::Ease::InOutSine)
                      .SetLoops(Host::Tween::Forever, Host::LoopType::Yoyo);
}

Host::Tween FeverModeSlider::FillTo(float fraction, float duration) {
    _fillTween.Replace(Host::Tweens::FillAmount(this, *_fillImage, fraction, duration));
    // The handle is returned so that a caller can chain a step, as OnFeverStart does with the
    // drain.
    return _fillTween;
}

} // namespace Karvel::Scripts::UI::FeverModeUI
