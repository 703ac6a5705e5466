/*
 * Grows a steering hint and shrinks it away at the first input. OnCreate starts from scale 0 and
 * shows the hint at once below level 1, or after a wait at later levels, while OnUpdate watches
 * the input axis.
 */
#include "ui/tutorials/TutorialInfinity.h"

#include "data/PersistentData.h"
#include "host/tweens/Tweens.h"
#include "services/input/IInputService.h"
#include "services/saving/ISaveLoadService.h"

namespace Karvel::Scripts::UI {
namespace {

constexpr float MinSqrInput = 0.001f;
constexpr float ScaleDuration = 0.3f;

} // namespace

void TutorialInfinity::Describe(Host::Fields& fields) {
    fields.Optional("delayToShowIfNoInput", _delayToShowIfNoInput);
}

void TutorialInfinity::Construct(IInputService& inputService, ISaveLoadService& saveLoadService) {
    _inputService = &inputService;
    _saveLoadService = &saveLoadService;
}

void TutorialInfinity::OnCreate() {
    GetTransform().SetLocalScale(0);
    if (_saveLoadService->PersistentData().ProgressData.Level < 1) {
        Show();
    } else {
        StartRoutine(ShowIfNoInput());
    }
}

Host::Routine TutorialInfinity::ShowIfNoInput() {
    co_await Host::Wait(_delayToShowIfNoInput);
    // Steering during the wait has already set the flag, so the hint then stays away.
    if (!_wasHiddenByInput) {
        Show();
    }
}

void TutorialInfinity::OnUpdate() {
    // The length is compared squared: 0.001 stands for a length of about 0.03, so a smaller
    // deflection is ignored. The flag lets this branch run only once.
    if (!_wasHiddenByInput && Host::SqrLength(_inputService->Axis()) > MinSqrInput) {
        _wasHiddenByInput = true;
        Hide();
    }
}

void TutorialInfinity::Show() {
    _scaleTween.Replace(Host::Tweens::Scale(this, GetTransform(), 1, ScaleDuration));
}

void TutorialInfinity::Hide() {
    // The object is switched off only when the shrink is finished, or it would vanish at once.
    _scaleTween.Replace(Host::Tweens::Scale(this, GetTransform(), 0, ScaleDuration).OnComplete([this] {
        GetObject().SetActive(false);
    }));
}

} // namespace Karvel::Scripts::UI
