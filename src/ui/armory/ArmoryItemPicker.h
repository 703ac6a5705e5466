#pragma once

#include <vector>

#include "ui/armory/ArmoryItemsManager.h"

namespace Karvel::Scripts::NewGame::NewUI::ArmoryUI {

class ArmoryCardButton;

/// Deals the armory's cards, once per level: first what must be offered, then what is preferred, then anything.
class ArmoryItemPicker final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(ArmorySystem::ArmoryItemsManager& armoryItemsManager,
                   Game::World::ILocationInfoHolder& locationInfoHolder, IAdvertisingService& advertisingService);

private:
    using Items = std::vector<ArmorySystem::ArmoryItem*>;
    using OfferTest = bool (ArmorySystem::ArmoryItem::*)() const;

    void OnStart() override;

    Items PickItems();
    void TopUp(Items& picked, OfferTest test);
    bool OffersCardForAdvert() const;

    std::vector<Host::Ref<ArmoryCardButton>> _armoryCardButtons;
    /// The pool that the cards are drawn from.
    Items _armoryItems;
    Game::World::ILocationInfoHolder* _locationInfoHolder = nullptr;
    IAdvertisingService* _advertisingService = nullptr;
};

} // namespace Karvel::Scripts::NewGame::NewUI::ArmoryUI
