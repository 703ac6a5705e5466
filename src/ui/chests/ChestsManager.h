#pragma once

#include <string_view>
#include <vector>

#include "host/Host.h"
#include "host/tweens/Tween.h"
#include "services/ServicesFwd.h"

namespace Host {
class Button;
}

namespace Karvel::Scripts::UI {

class OpenableChestButton;

/// The rounds of picking chests. Its first activation uses up the chest keys.
class ChestsManager final : public Host::Component {
public:
    /// An extra round's advert. The free entry depends on it too.
    static constexpr std::string_view AdvertPlacement = "gift_mfzs";

    void Describe(Host::Fields& fields) override;
    void Construct(ISaveLoadService& saveLoadService, IAdvertisingService& advertisingService);

private:
    void OnCreate() override;

    void OnChestClicked(OpenableChestButton& chest);
    void RevealAllRewards();
    void OpenOneMoreClicked();
    void OnAdvertClosed(bool isGranted);
    void OnNextClicked();

    std::vector<Host::Ref<OpenableChestButton>> _chestButtons;
    Host::Ref<Host::Button> _nextButton;
    Host::Ref<Host::Button> _openOneMoreButton;
    int _chestsToOpen = 3;
    int _maxTimesToOpen = 1;
    ISaveLoadService* _saveLoadService = nullptr;
    IAdvertisingService* _advertisingService = nullptr;
    int _chestsOpened = 0;
    int _timesOpened = 0;
    Host::Tween _scaleDownTween;
};

} // namespace Karvel::Scripts::UI
