/*
 * Shows short messages that rise, fade and reset themselves. Both panels set the text, call Appear
 * to start three tweens, and start a HideSoon routine that ends in Vanish. TipsPanel keeps a
 * running toast and its timer, while DiaPanel cancels both and begins again. The shown flag is
 * raised in Appear and lowered in Vanish, and TipsPanel relies on it to avoid a second routine.
 */
#include "regional/toolbox/Toasts.h"

#include "host/widgets/CanvasGroup.h"
#include "host/widgets/Text.h"
#include "host/widgets/WidgetTweens.h"

namespace Karvel::Scripts::Regional {
namespace {

constexpr std::string_view DefaultText = "广告未加载";
constexpr float RiseHeight = 580;
constexpr float LiftHeight = 30;
constexpr float LiftDuration = 0.5f;

constexpr float TipsFadeDuration = 0.4f;
constexpr float TipsFadeOutDelay = 0.8f;
constexpr float DiaFadeDuration = 0.8f;
constexpr float DiaLifetime = 2.5f;

} // namespace

void Toast::Describe(Host::Fields& fields) {
    fields.Required("tips", _tips);
}

void Toast::OnCreate() {
    _group = GetObject().Find<Host::CanvasGroup>();
    _bg = GetObject().Children().front();
    _oriPos = _bg->GetTransform().LocalPosition();
}

void Toast::SetText(std::string_view text) {
    _tips->SetText(text.empty() ? DefaultText : text);
}

void Toast::Appear(float fadeDuration, float riseDuration, Host::Ease riseEase) {
    _isShow = true;
    _group->SetAlpha(0);
    // Each rise starts from the position saved at creation, so repeated toasts do not climb higher
    // and higher.
    _bg->GetTransform().SetLocalPosition(_oriPos);
    _bg->SetActive(true);
    FadeTo(1, fadeDuration);
    _riseTween =
        Host::Tweens::LocalMoveY(this, _bg->GetTransform(), _oriPos.y + RiseHeight, riseDuration).SetEase(riseEase);
    _liftTween = Host::Tweens::LocalMoveY(this, GetTransform(), LiftHeight, LiftDuration).SetEase(Host::Ease::InExpo);
}

void Toast::FadeTo(float alpha, float duration) {
    _fadeTween.Replace(Host::Tweens::Fade(this, *_group, alpha, duration).SetEase(Host::Ease::OutSine));
}

void Toast::Vanish() {
    // The tweens have to stop before the reset below, or they would go on moving and fading a
    // hidden toast.
    for (const Host::Tween& tween : {_fadeTween, _riseTween, _liftTween}) {
        tween.Kill();
    }
    _group->SetAlpha(0);
    GetTransform().SetLocalPosition(Host::Flat(GetTransform().LocalPosition()));
    _isShow = false;
    _bg->SetActive(false);
}

void TipsPanel::DisPlay(std::string_view text, float time) {
    SetText(text);
    if (!isShow()) {
        // The toast lasts 0.8 + 0.4 = 1.2 seconds whatever the time is. With a time of 2.4, the
        // rise is cut off about halfway.
        Appear(TipsFadeDuration, time, Host::Ease::Linear);
        StartRoutine(HideSoon());
    }
}

void TipsPanel::OnCreate() {
    if (Instance) {
        GetObject().Destroy();
        return;
    }
    Instance = this;
    Toast::OnCreate();
}

Host::Routine TipsPanel::HideSoon() {
    co_await Host::WaitRealTime(TipsFadeOutDelay);
    FadeTo(0, TipsFadeDuration);
    co_await Host::WaitRealTime(TipsFadeDuration);
    Vanish();
}

void DiaPanel::Describe(Host::Fields& fields) {
    Toast::Describe(fields);
    fields.Required("sign", _sign);
    fields.Required("passlel", _passlel);
}

void DiaPanel::DisPlay(std::string_view text, float time, int type) {
    SetText(text);
    // Stops the previous message's HideSoon, which would otherwise end the new message early.
    Hide();
    _sign->SetActive(type == 0);
    _passlel->SetActive(type != 0);
    Appear(DiaFadeDuration, time, Host::Ease::InOutExpo);
    StartRoutine(HideSoon());
}

void DiaPanel::Hide() {
    StopAllRoutines();
    Vanish();
}

void DiaPanel::OnCreate() {
    Instance = this;
    Toast::OnCreate();
}

Host::Routine DiaPanel::HideSoon() {
    co_await Host::Wait(DiaLifetime);
    Hide();
}

} // namespace Karvel::Scripts::Regional
