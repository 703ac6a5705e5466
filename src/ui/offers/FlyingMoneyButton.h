#pragma once

#include <string_view>
#include <vector>

#include "services/ServicesFwd.h"
#include "ui/offers/AdvertOfferButton.h"

namespace Host {
class Text;
}

namespace Karvel::Scripts::Data {
struct PlayerData;
}

namespace Karvel::Scripts::UI::BoostsUI {

/// A bag of coins for an advert. The amount is drawn once per level.
class FlyingMoneyButton final : public AdvertOfferButton {
public:
    static constexpr std::string_view AdvertPlacement = "mission_mfzs";

    void Describe(Host::Fields& fields) override;
    void Construct(IAdvertisingService& advertisingService, ISaveLoadService& saveLoadService);

    /// A development aid: adds a heap of coins.
    void GMCoinAdd_Click();

private:
    void OnCreate() override;
    std::string_view Placement() const override { return AdvertPlacement; }
    void OnAdvertClosed(bool isGranted) override;

    Host::Ref<Host::Text> _moneyAmountText;
    std::vector<int> _possibleRewards{3000, 4000, 5000};
    Data::PlayerData* _playerData = nullptr;
    int _currentReward = 0;
};

} // namespace Karvel::Scripts::UI::BoostsUI
