/*
 * Announces each size change with a word that pops up and shrinks away. The text is set at once,
 * but the pop follows after a short delay.
 */
#include "ui/hud/SizeChangeEffect.h"

#include "creature/body/Creature.h"
#include "host/tweens/Tweens.h"
#include "host/widgets/Text.h"

namespace Karvel::Scripts::UI::Displays {
namespace {

constexpr float SettleDelay = 0.25f;
constexpr float PopDuration = 1;
constexpr float ShrinkDuration = 0.5f;

} // namespace

void SizeChangeEffect::Describe(Host::Fields& fields) {
    fields.Required("sizeChangeText", _sizeChangeText);
}

void SizeChangeEffect::OnCreate() {
    // Scale hides the word between pops, so the object can stay active.
    GetTransform().SetLocalScale(0);
}

void SizeChangeEffect::OnStart() {
    _creature->SettingsChanged.Add(this, [this](const auto& /*stage*/, bool sizedUp) {
        _sizeChangeText->SetText(sizedUp ? "变大" : "缩小");
        // A further change puts a new 0.25 s wait in place of the old one.
        _delayTween.Replace(Host::Tweens::After(this, SettleDelay, [this] { PopUp(); }));
    });
}

void SizeChangeEffect::PopUp() {
    // Starts from nothing even if the last pop was still on screen.
    GetTransform().SetLocalScale(0);
    _scaleTween.Replace(
        Host::Tweens::Sequence(this)
            .Append(Host::Tweens::Scale(this, GetTransform(), 1, PopDuration).SetEase(Host::Ease::OutElastic))
            .Append(Host::Tweens::Scale(this, GetTransform(), 0, ShrinkDuration).SetEase(Host::Ease::InBack)));
}

} // namespace Karvel::Scripts::UI::Displays
