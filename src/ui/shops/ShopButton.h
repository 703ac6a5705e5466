#pragma once

#include <vector>

#include "host/Host.h"

namespace Host {
class Button;
}

namespace Karvel::Scripts::Game::Player {
class CreatureAttack;
}

namespace Karvel::Scripts::UI {

class ShopView;

/// Opens the attack shop, and wears a mark while an attack waits there.
class ShopButton final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

private:
    void OnCreate() override;
    void OnClick();
    void OnShopOpened();

    Host::Ref<Host::Button> _button;
    Host::Ref<ShopView> _shopView;
    Host::Ref<Host::Object> _exclamationMarkImage;
    std::vector<Game::Player::CreatureAttack*> _attacksInShop;
};

} // namespace Karvel::Scripts::UI
