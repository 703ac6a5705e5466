/*
 * Polls the advertising service on every update and redraws the button only when the answer has
 * changed.
 */
#include "ui/alternative/RewardedButtonAvailabilityChanger.h"

#include "host/widgets/Button.h"
#include "services/publisher/IAdvertisingService.h"

namespace Karvel::Scripts::NewGame::NewUI {

void RewardedButtonAvailabilityChanger::Describe(Host::Fields& fields) {
    fields.Required("button", _button);
    fields.Required("activeBackground", _activeBackground);
    fields.Required("inactiveBackground", _inactiveBackground);
}

void RewardedButtonAvailabilityChanger::OnUpdate() {
    if (_advertisingService->IsRewardedAvailable() != _rewardedAvailable) {
        // The two values are known to differ here, so flipping the flag equals storing the answer,
        // without asking the service twice. The flag starts as true, so the button looks available
        // from OnCreate until the first update corrects it.
        _rewardedAvailable = !_rewardedAvailable;
        UpdateVisuals();
    }
}

void RewardedButtonAvailabilityChanger::UpdateVisuals() {
    _button->SetInteractable(_rewardedAvailable);
    _activeBackground->SetActive(_rewardedAvailable);
    _inactiveBackground->SetActive(!_rewardedAvailable);
}

} // namespace Karvel::Scripts::NewGame::NewUI
