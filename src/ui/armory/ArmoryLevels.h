#pragma once

#include <optional>

#include "host/Host.h"

namespace Karvel::Scripts::Game::World {
class ILocationInfoHolder;
}

namespace Karvel::Scripts::NewGame::NewUtilities {

/// The current level's position among its location's armory levels, from 0. A bonus level, where the items are not set
/// up, is never one.
std::optional<int> ArmoryVisitIndex(const Game::World::ILocationInfoHolder& locationInfoHolder);

/// Deactivates its object either on armory levels or on all the others.
class ArmoryLevelSwitch : public Host::Component {
public:
    void Construct(Game::World::ILocationInfoHolder& locationInfoHolder) { _locationInfoHolder = &locationInfoHolder; }

protected:
    explicit ArmoryLevelSwitch(bool hidesOnArmoryLevel) : _hidesOnArmoryLevel(hidesOnArmoryLevel) {}

private:
    void OnCreate() override;

    bool _hidesOnArmoryLevel;
    Game::World::ILocationInfoHolder* _locationInfoHolder = nullptr;
};

class HideForArmoryLevel final : public ArmoryLevelSwitch {
public:
    HideForArmoryLevel() : ArmoryLevelSwitch(true) {}
};

class HideForNonArmoryLevel final : public ArmoryLevelSwitch {
public:
    HideForNonArmoryLevel() : ArmoryLevelSwitch(false) {}
};

} // namespace Karvel::Scripts::NewGame::NewUtilities
