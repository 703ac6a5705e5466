/*
 * Decides at creation whether the level gets the flying coin offer, then keeps reactivating the
 * button from a routine. Enabling this object starts that routine.
 */
#include "ui/offers/FlyingMoneyActivator.h"

#include "data/PersistentData.h"
#include "services/saving/ISaveLoadService.h"
#include "ui/Adverts.h"
#include "ui/offers/FlyingMoneyButton.h"
#include "world/levels/ILocationInfoHolder.h"

namespace Karvel::Scripts::UI::BoostsUI {
namespace {

constexpr int FirstLevel = 6;
constexpr float ShowInterval = 10;

} // namespace

void FlyingMoneyActivator::Describe(Host::Fields& fields) {
    fields.Required("flyingMoneyButton", _flyingMoneyButton);
}

void FlyingMoneyActivator::Construct(IABTestingService& /*abTestingService*/, ISaveLoadService& saveLoadService,
                                     IAdvertisingService& advertisingService,
                                     Game::World::ILocationInfoHolder& locationInfoHolder) {
    _progressData = &saveLoadService.PersistentData().ProgressData;
    _advertisingService = &advertisingService;
    _locationInfoHolder = &locationInfoHolder;
}

void FlyingMoneyActivator::OnCreate() {
    // Level 5 is too early and level 6 is the first to qualify. Bonus and boss levels are ruled
    // out, as is a level that begins with no advert to offer.
    if (_progressData->Level < FirstLevel || _locationInfoHolder->IsBonusLevel() ||
        _locationInfoHolder->IsBossLevel() || !CanOfferAdvert(FlyingMoneyButton::AdvertPlacement)) {
        GetObject().SetActive(false);
    }
}

void FlyingMoneyActivator::ShowFlyingMoney() {
    // Stopping the old loop first keeps repeated calls from running several side by side.
    StopAllRoutines();
    StartRoutine(KeepShowing());
}

void FlyingMoneyActivator::HideFlyingMoney() {
    // Does nothing when this object is itself inactive in the hierarchy.
    if (GetObject().ActiveInHierarchy()) {
        _flyingMoneyButton->GetObject().SetActive(false);
    }
}

Host::Routine FlyingMoneyActivator::KeepShowing() {
    for (;;) {
        // The button switches itself off when no advert is ready or its offer is over, so each
        // round gives it another chance after 10 s.
        _flyingMoneyButton->GetObject().SetActive(true);
        co_await Host::Wait(ShowInterval);
    }
}

} // namespace Karvel::Scripts::UI::BoostsUI
