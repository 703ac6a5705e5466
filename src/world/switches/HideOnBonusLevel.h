#pragma once

#include "host/Host.h"
#include "world/levels/ILocationInfoHolder.h"

namespace Karvel::Scripts::Game::World {

/// Deactivates its object on a bonus level. The start block has it, since the bridge that gives way takes its place.
class HideOnBonusLevel final : public Host::Component {
public:
    void Construct(ILocationInfoHolder& locationInfoHolder) { _locationInfoHolder = &locationInfoHolder; }

private:
    void OnCreate() override { GetObject().SetActive(!_locationInfoHolder->IsBonusLevel()); }

    ILocationInfoHolder* _locationInfoHolder = nullptr;
};

} // namespace Karvel::Scripts::Game::World
