#pragma once

#include <vector>

#include "creature/Declarations.h"
#include "host/Host.h"

namespace Karvel::Scripts::Game::Player {

/// Holds the boosts for the whole run, hands them each level's creature and counts them down.
class BoostsManager final : public Host::Component {
public:
    void Construct(IAssetsProvider& assetsProvider) { _assetsProvider = &assetsProvider; }

    void InitializeBoosts(Creature& creature);
    void TickBoosts(float deltaTime);
    bool ExistsActivatedBoost() const;

private:
    void OnCreate() override;
    void OnDestroy() override;

    IAssetsProvider* _assetsProvider = nullptr;
    std::vector<BoostBase*> _boosts;
};

} // namespace Karvel::Scripts::Game::Player
