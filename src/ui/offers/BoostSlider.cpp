/*
 * Follows one boost while enabled, refreshing the fill every frame as long as the boost runs.
 */
#include "ui/offers/BoostSlider.h"

#include "creature/boosts/BoostBase.h"
#include "host/widgets/Image.h"
#include "world/levels/ILocationInfoHolder.h"

namespace Karvel::Scripts::UI::BoostsUI {

void BoostSlider::Describe(Host::Fields& fields) {
    fields.Required("boostVisual", _boostVisual);
    fields.Required("boost", _boost);
    fields.Required("fillImage", _fillImage);
}

void BoostSlider::OnEnable() {
    _boost->Activated.Add(this, &BoostSlider::OnActivated);
    _boost->Deactivated.Add(this, &BoostSlider::OnDeactivated);
    // The boost may have started while this object was disabled, so its state is read here and not
    // awaited from an event.
    if (_boost->IsActivated() && !_locationInfoHolder->IsBonusLevel() && !_locationInfoHolder->IsBossLevel()) {
        OnActivated();
    } else {
        OnDeactivated();
    }
}

void BoostSlider::OnDisable() {
    // Pairs with OnEnable; otherwise each new enabling would add the handlers again.
    _boost->Activated.RemoveAll(this);
    _boost->Deactivated.RemoveAll(this);
}

void BoostSlider::OnActivated() {
    _boostVisual->SetActive(true);
    // Leaves a single fill loop when the boost is activated again while running.
    StopAllRoutines();
    StartRoutine(Fill());
}

void BoostSlider::OnDeactivated() {
    StopAllRoutines();
    _boostVisual->SetActive(false);
}

Host::Routine BoostSlider::Fill() {
    for (;;) {
        // With 3 s left of 12 the fill is 0.25. The loop has no end of its own and relies on
        // StopAllRoutines.
        _fillImage->SetFillAmount(_boost->TimeLeft() / _boost->Duration());
        co_await Host::NextFrame();
    }
}

} // namespace Karvel::Scripts::UI::BoostsUI
