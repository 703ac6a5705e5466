#pragma once

#include "host/Host.h"
#include "services/ServicesFwd.h"

namespace Host {
class Button;
class Text;
} // namespace Host

namespace Karvel::Scripts::Data {
struct PlayerData;
}

namespace Karvel::Scripts::UI {

/// The chest room's door: it counts the keys, and lets the player in for them or for an advert.
class KeysCountView final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(ISaveLoadService& saveLoadService, IAdvertisingService& advertisingService);

private:
    void OnEnable() override;
    void OnDisable() override;

    void OpenChest();
    void RewardedOpenChest();

    Host::Ref<Host::Text> _keysCountText;
    Host::Ref<Host::Object> _chestsManager;
    Host::Ref<Host::Button> _rewardButton;
    Host::Ref<Host::Button> _noThanksButton;
    Host::Ref<Host::Button> _openChestButton;
    Host::Ref<Host::Button> _nextButton;
    const Data::PlayerData* _playerData = nullptr;
    IAdvertisingService* _advertisingService = nullptr;
};

} // namespace Karvel::Scripts::UI
