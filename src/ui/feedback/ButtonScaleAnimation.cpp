/*
 * Answers each press of a button with a click sound and a short punch of its scale.
 */
#include "ui/feedback/ButtonScaleAnimation.h"

#include "host/tweens/Tweens.h"
#include "host/widgets/Button.h"
#include "world/audio/AudioClipType.h"
#include "world/audio/ISfxPlayer.h"

namespace Karvel::Scripts::UI {
namespace {

constexpr float ClickVolume = 0.35f;

} // namespace

void ButtonScaleAnimation::Describe(Host::Fields& fields) {
    fields.Required("button", _button);
    fields.Optional("punchScale", _punchScale);
    fields.Optional("duration", _duration);
}

void ButtonScaleAnimation::OnCreate() {
    _button->Clicked.Add(this, &ButtonScaleAnimation::OnClick);
}

void ButtonScaleAnimation::OnClick() {
    _sfxPlayer->Play(Game::World::AudioClipType::ButtonClick, ClickVolume);
    // Back to full size first, so that quick presses don't punch from a half-squashed scale. The
    // default of -0.1 pulls it towards 0.9, and the tween runs even while game time is stopped.
    GetTransform().SetLocalScale(1);
    _scaleTween.Replace(
        Host::Tweens::PunchScale(this, GetTransform(), Host::Vec3(_punchScale), _duration).IgnoreTimeScale());
}

} // namespace Karvel::Scripts::UI
