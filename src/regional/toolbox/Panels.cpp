/*
 * Gives objects small visual behaviours: a panel switched together with its backdrop, a button
 * that grows in after a delay, and a steady rotation.
 */
#include "regional/toolbox/Panels.h"

#include "host/tweens/Tweens.h"

namespace Karvel::Scripts::Regional {
namespace {

constexpr float GrowDuration = 0.2f;

} // namespace

void BasePanel::Describe(Host::Fields& fields) {
    fields.Required("bg", _bg);
    fields.Required("panel", _panel);
}

void BasePanel::SetShown(bool isShown, float size) {
    _isShow = isShown;
    _bg->SetActive(isShown);
    _panel->SetLocalScale(size);
    _panel->GetObject().SetActive(isShown);
}

void DelayDisplayButton::OnEnable() {
    // Remembered before shrinking, as both the growth and OnDisable need the full size.
    _fullScale = GetTransform().LocalScale();
    GetTransform().SetLocalScale(0);
    // One field holds first the delay and then the growth, so a single Kill stops whichever is
    // under way.
    _tween = Host::Tweens::After(
        this, _delayTime, [this] { _tween = Host::Tweens::Scale(this, GetTransform(), _fullScale, GrowDuration); });
}

void DelayDisplayButton::OnDisable() {
    // Or the next enabling would remember the shrunken scale, and the object would never show again.
    _tween.Kill();
    GetTransform().SetLocalScale(_fullScale);
}

void RotateByY::OnUpdate() {
    const Host::Quat turn = Host::AngleAxis(_speed * Host::Time::DeltaTime(), Host::Forward);
    // Multiplying on the right turns the object about its own axis, and normalizing keeps rounding
    // errors from piling up frame after frame.
    GetTransform().SetLocalRotation(glm::normalize(GetTransform().LocalRotation() * turn));
}

} // namespace Karvel::Scripts::Regional
