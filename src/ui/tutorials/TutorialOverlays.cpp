/*
 * Fades a dimmed background and pops a message in and out. Show and Hide finish any running fade
 * before starting their own, since a fade's completion carries work: lifting the input block after
 * fading in, switching the object off after fading out. The armor variant adds an upgrade event as
 * a second way to close.
 */
#include "ui/tutorials/TutorialOverlays.h"

#include "creature/catalogues/Upgrade.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/WidgetTweens.h"
#include "services/input/IUIBlocker.h"

namespace Karvel::Scripts::UI {
namespace {

constexpr float DimmedAlpha = 0.9f;
constexpr float FadeInDuration = 0.4f;
constexpr float PopInDuration = 0.5f;
constexpr float HideDuration = 0.3f;

} // namespace

void TutorialOverlay::Describe(Host::Fields& fields) {
    fields.Required("backgroundImage", _backgroundImage);
    fields.Required("backButton", _backButton);
    fields.Required("messageTransform", _messageTransform);
}

void TutorialOverlay::OnCreate() {
    // Hide is virtual, so a press reaches a subclass's override too.
    _backButton->Clicked.Add(this, &TutorialOverlay::Hide);
}

void TutorialOverlay::Show() {
    // A fade-in that is cut short still has its block to lift.
    _fadeTween.Complete();
    _backgroundImage->SetAlpha(0);
    _messageTransform->SetLocalScale(0);
    _uiBlocker->Block();
    // Has to follow the Complete above: a fade-out still running would switch the object off as it
    // finishes.
    GetObject().SetActive(true);
    _fadeTween = Host::Tweens::Fade(this, *_backgroundImage, DimmedAlpha, FadeInDuration).OnComplete([this] {
        _uiBlocker->Unblock();
    });
    _messageTween.Replace(Host::Tweens::Scale(this, *_messageTransform, 1, PopInDuration).SetEase(Host::Ease::OutBack));
}

void TutorialOverlay::Hide() {
    // Unhooked first, so another press during the 0.3 second fade does not start it again.
    _backButton->Clicked.RemoveAll(this);
    _fadeTween.Complete();
    _fadeTween = Host::Tweens::Fade(this, *_backgroundImage, 0, HideDuration).OnComplete([this] {
        GetObject().SetActive(false);
    });
    _messageTween.Replace(Host::Tweens::Scale(this, *_messageTransform, 0, HideDuration).SetEase(Host::Ease::InBack));
}

void PaywallsArmorTutorial::Describe(Host::Fields& fields) {
    TutorialOverlay::Describe(fields);
    fields.Required("armorUpgrade", _armorUpgrade);
}

void PaywallsArmorTutorial::OnCreate() {
    TutorialOverlay::OnCreate();
    _armorUpgrade->LevelIncremented.Add(this, &PaywallsArmorTutorial::Hide);
}

void PaywallsArmorTutorial::Hide() {
    // Reached from the button as well as from the upgrade, so whichever comes first drops both
    // listeners.
    _armorUpgrade->LevelIncremented.RemoveAll(this);
    TutorialOverlay::Hide();
}

} // namespace Karvel::Scripts::UI
