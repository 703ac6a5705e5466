#pragma once

#include <vector>

#include "host/Host.h"
#include "services/ServicesFwd.h"

namespace Karvel::Scripts::Data {
struct ProgressData;
}

namespace Karvel::Scripts::Game::Player {
class CreatureAttack;
}

namespace Karvel::Scripts::UI {

class ShopView;

/// Opens the attack shop by itself on the level at which an attack goes on sale.
class ShowShopOnAttackAvailable final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(ISaveLoadService& saveLoadService);

private:
    void OnStart() override;
    Host::Routine ShowWhenAvailable();

    Host::Ref<ShopView> _shopView;
    std::vector<Game::Player::CreatureAttack*> _attacksToShow;
    const Data::ProgressData* _progressData = nullptr;
};

} // namespace Karvel::Scripts::UI
