/*
 * Declares a component that is handed the level's information and consults it once, at creation.
 */
#pragma once

#include "host/Host.h"

namespace Karvel::Scripts::Game::World {
class ILocationInfoHolder;
}

namespace Karvel::Scripts::UI::Displays {

/// Keeps its object for bonus levels only.
class BonusLevelDisplayer final : public Host::Component {
public:
    // Has to run before OnCreate, which uses the pointer without a check.
    void Construct(Game::World::ILocationInfoHolder& locationInfoHolder) { _locationInfoHolder = &locationInfoHolder; }

private:
    void OnCreate() override;

    Game::World::ILocationInfoHolder* _locationInfoHolder = nullptr;
};

} // namespace Karvel::Scripts::UI::Displays
