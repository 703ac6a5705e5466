/*
 * Chooses the items for the armory cards and hands one to each button, hiding the buttons left
 * over. The pool starts as a copy of the manager's list and shrinks as the hand is dealt. Forced
 * items come first, then one attack past the first level, then two rounds of random top-up. The
 * items must already be bound to the level, since their offer tests read its state.
 */
#include "ui/armory/ArmoryItemPicker.h"

#include "core/CustomExtensions.h"
#include "services/publisher/IAdvertisingService.h"
#include "ui/armory/ArmoryCardButton.h"
#include "ui/armory/ArmoryItemKinds.h"
#include "ui/armory/ArmoryLevels.h"
#include "world/levels/ILocationInfoHolder.h"

namespace Karvel::Scripts::NewGame::NewUI::ArmoryUI {
namespace {

using ArmorySystem::ArmoryItem;
using ArmorySystem::AttackArmoryItem;
using ArmorySystem::SizeArmoryItem;

constexpr std::size_t AdvertCardIndex = 2;

template <class Kind>
bool Is(const ArmoryItem* item) {
    return dynamic_cast<const Kind*>(item) != nullptr;
}

/// A hand holds one size card at most.
void TryAdd(std::vector<ArmoryItem*>& picked, ArmoryItem* item) {
    if (!Is<SizeArmoryItem>(item) || std::ranges::none_of(picked, Is<SizeArmoryItem>)) {
        picked.push_back(item);
    }
}

} // namespace

void ArmoryItemPicker::Describe(Host::Fields& fields) {
    fields.Required("armoryCardButtons", _armoryCardButtons);
}

void ArmoryItemPicker::Construct(ArmorySystem::ArmoryItemsManager& armoryItemsManager,
                                 Game::World::ILocationInfoHolder& locationInfoHolder,
                                 IAdvertisingService& advertisingService) {
    // This copies the list, so erasing and shuffling here leave the manager's own order alone.
    _armoryItems = armoryItemsManager.AllArmoryItems();
    _locationInfoHolder = &locationInfoHolder;
    _advertisingService = &advertisingService;
}

void ArmoryItemPicker::OnStart() {
    const Items picked = PickItems();
    for (std::size_t i = 0; i < _armoryCardButtons.size(); ++i) {
        if (i < picked.size()) {
            // Only the third card can be had for an advert, so a hand of two has none.
            _armoryCardButtons[i]->Initialize(i == AdvertCardIndex && OffersCardForAdvert(), *picked[i]);
        } else {
            _armoryCardButtons[i]->GetObject().SetActive(false);
        }
    }
}

ArmoryItemPicker::Items ArmoryItemPicker::PickItems() {
    // Past a location's first level the attacks do not compete with the rest: one of them is dealt.
    Items attacks;
    if (_locationInfoHolder->GetCurrentLocationInfo().LevelNumberInLocation() != 1) {
        std::ranges::copy_if(_armoryItems, std::back_inserter(attacks),
                             [](const ArmoryItem* item) { return Is<AttackArmoryItem>(item) && item->CanBeOffered(); });
        // All attacks leave the pool, even those that cannot be offered, so the later steps cannot
        // add a second one.
        std::erase_if(_armoryItems, Is<AttackArmoryItem>);
    }

    Items picked;
    for (ArmoryItem* item : _armoryItems) {
        if (item->MustBeOffered()) {
            TryAdd(picked, item);
        }
    }
    if (!attacks.empty()) {
        picked.push_back(Host::Random::Pick(attacks));
    }
    // With three buttons, one forced item and one attack, a single place is left. A preferred item
    // takes it if there is one, and the second call then adds nothing.
    TopUp(picked, &ArmoryItem::ShouldBeOffered);
    TopUp(picked, &ArmoryItem::CanBeOffered);
    return picked;
}

void ArmoryItemPicker::TopUp(Items& picked, OfferTest test) {
    // Items already in the hand leave the pool, or the second round could deal them twice.
    std::erase_if(_armoryItems, [&](const ArmoryItem* item) { return std::ranges::count(picked, item) > 0; });
    CustomExtensions::Shuffle(_armoryItems);
    for (ArmoryItem* item : _armoryItems) {
        if (picked.size() < _armoryCardButtons.size() && (item->*test)()) {
            TryAdd(picked, item);
        }
    }
}

bool ArmoryItemPicker::OffersCardForAdvert() const {
    const auto visit = NewUtilities::ArmoryVisitIndex(*_locationInfoHolder);
    // The visit index counts from 0: with armory levels 2, 4 and 6, the advert card appears at 2
    // and 6 but not at 4. Off the armory levels there is no index and no such card.
    return _advertisingService->IsRewardedAvailable() && visit && *visit % 2 == 0;
}

} // namespace Karvel::Scripts::NewGame::NewUI::ArmoryUI
