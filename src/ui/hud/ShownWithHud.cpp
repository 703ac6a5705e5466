#include "ui/hud/ShownWithHud.h"

#include "ui/screens/GameplayScreen.h"
#include "ui/screens/IUIManager.h"

namespace Karvel::Scripts::UI::Displays {

void ShownWithHud::Describe(Host::Fields& fields) {
    fields.Required("target", _target);
}

void ShownWithHud::OnStart() {
    // The screens are registered by now, whichever was created first.
    if (GameplayScreen* hud = _uiManager->GetScreen<GameplayScreen>()) {
        hud->ShownChanged.Add(this, [this](bool isShown) { _target->SetActive(isShown); });
        // Made while a full screen stands over play, it waits for play to come back.
        if (hud->HasBeenShown()) {
            _target->SetActive(hud->GetObject().ActiveInHierarchy());
        }
    }
}

} // namespace Karvel::Scripts::UI::Displays
