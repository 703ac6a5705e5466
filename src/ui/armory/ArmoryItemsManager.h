#pragma once

#include <vector>

#include "creature/Declarations.h"
#include "host/Host.h"

namespace Karvel::Scripts::NewGame::ArmorySystem {

class ArmoryItem;

/// Holds every armory item, and sets them up for the level: afresh at the start of a location, not at all on a bonus
/// level.
class ArmoryItemsManager final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(Game::Player::Creature& creature, ISaveLoadService& saveLoadService,
                   Game::World::ILocationInfoHolder& locationInfoHolder);

    const std::vector<ArmoryItem*>& AllArmoryItems() const { return _armoryItems; }

private:
    void OnCreate() override;

    std::vector<ArmoryItem*> _armoryItems;
    Game::Player::Creature* _creature = nullptr;
    ISaveLoadService* _saveLoadService = nullptr;
    Game::World::ILocationInfoHolder* _locationInfoHolder = nullptr;
};

} // namespace Karvel::Scripts::NewGame::ArmorySystem
