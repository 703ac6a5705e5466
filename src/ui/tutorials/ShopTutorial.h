#pragma once

#include "host/Host.h"
#include "services/ServicesFwd.h"

namespace Karvel::Scripts::Game::Player {
class CreatureAttack;
}

namespace Karvel::Scripts::UI {

class ShopView;

/// Opens the attack shop for the first attack on sale, sees to the coins, and keeps it open until that is bought.
class ShopTutorial final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(ISaveLoadService& saveLoadService) { _saveLoadService = &saveLoadService; }

private:
    void OnStart() override;
    Host::Routine Teach();
    void OnAttackUnlock();

    Host::Ref<ShopView> _shopView;
    Host::Ref<Host::Object> _backButtonBlocker;
    Host::Ref<Host::Object> _tutorialHand;
    Game::Player::CreatureAttack* _creatureAttack = nullptr;
    ISaveLoadService* _saveLoadService = nullptr;
};

} // namespace Karvel::Scripts::UI
