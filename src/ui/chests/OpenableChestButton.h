#pragma once

#include <vector>

#include "host/Host.h"
#include "services/ServicesFwd.h"

namespace Host {
class Button;
class Text;
} // namespace Host

namespace Karvel::Scripts::Data {
struct PlayerData;
}

namespace Karvel::Scripts::Game::Player {
class Upgrade;
}

namespace Karvel::Scripts::UI {

class FakeChestRewards;

/// A chest's prize of one free level of an upgrade.
class UpgradeChestReward final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

    void ShowAndGetReward();

private:
    Game::Player::Upgrade* _upgrade = nullptr;
};

/// One chest. It holds coins or, now and then, a level of an upgrade.
class OpenableChestButton final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(ISaveLoadService& saveLoadService);

    bool IsOpened() const { return _isOpened; }

    void OpenAndAddReward();
    /// A chest that is still closed pretends to show what it held.
    void RevealFakeReward(bool isSkin);
    void ResetState();

    /// Raised only while the chest is closed.
    Host::Event<OpenableChestButton&> OnClick;

private:
    void OnCreate() override;

    Host::Ref<Host::Button> _button;
    std::vector<int> _moneyRewardAmount{100, 250, 500};
    Host::Ref<Host::Object> _chestIcon;
    Host::Ref<Host::Object> _moneyReward;
    Host::Ref<Host::Object> _openedBackground;
    Host::Ref<Host::Text> _moneyRewardText;
    Host::Ref<FakeChestRewards> _fakeChestRewards;
    std::vector<Host::Ref<UpgradeChestReward>> _upgradeChestRewards;
    Data::PlayerData* _playerData = nullptr;
    bool _isOpened = false;
};

} // namespace Karvel::Scripts::UI
