#pragma once

#include <string_view>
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

namespace Karvel::Scripts::NewGame::NewUI::ArmoryUI {

/// Trades rewarded adverts for a currency, with a reward that rises within a level. It hides its button while no advert
/// is available, so it sits on another object.
class FreeCurrencyButton : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(IAdvertisingService& advertisingService, ISaveLoadService& saveLoadService);

protected:
    struct Offer {
        std::string_view placement;
        /// The name of the authored list of rewards.
        std::string_view rewardsField;
        void (Data::PlayerData::*credit)(int);
    };

    FreeCurrencyButton(const Offer& offer, std::vector<int> rewards) : _offer(offer), _rewards(std::move(rewards)) {}

private:
    void OnCreate() override;
    void OnUpdate() override;

    int CurrentReward() const { return _rewards[std::min(_timesGot, _rewards.size() - 1)]; }
    void UpdateText();
    void OnClick();
    void OnGranted();

    Offer _offer;
    Host::Ref<Host::Button> _button;
    Host::Ref<Host::Text> _rewardText;
    std::vector<int> _rewards;

    IAdvertisingService* _advertisingService = nullptr;
    Data::PlayerData* _playerData = nullptr;
    bool _adAvailability = true;
    std::size_t _timesGot = 0;
};

class FreeCoinsButton final : public FreeCurrencyButton {
public:
    FreeCoinsButton();
};

class FreeGemsButton final : public FreeCurrencyButton {
public:
    FreeGemsButton();
};

} // namespace Karvel::Scripts::NewGame::NewUI::ArmoryUI
