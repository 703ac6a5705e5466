#pragma once

#include <string_view>

#include "host/Host.h"
#include "regional/ads/AdsName.h"
#include "services/ServicesFwd.h"

namespace Karvel::Scripts::Regional {

class OriginAdsRect;
class QuitScreen;
class VeskPushItem;

/// The game's one entry to the regional publisher's adverts; it also turns the back key into the exit dialog.
/// In review mode and in material mode every rewarded advert is ready and is granted at once.
class VeskAdsManager final : public Host::Component {
public:
    /// The first one created, which survives scene loads.
    static inline Host::Ref<VeskAdsManager> Instance;

    void Describe(Host::Fields& fields) override;
    void Construct(ISaveLoadService& saveLoadService) { _saveLoadService = &saveLoadService; }

    /// With `needTj` a ready advert is also reported to analytics.
    bool IsAdReady(std::string_view adName, bool needTj) const;
    /// The callback hears whether the reward was granted.
    void OpenAd(std::string_view adsName, Host::Callback<bool> callBack) const;
    /// Opens an interstitial, from level 3 on.
    void OpenPlaqueAds(std::string_view adsName) const;
    /// Opens the native banner at the bottom of the screen.
    void ShowAds_Portrait(std::string_view adsName = AdsName::load_msg, float rate = AdsName::LoadMsgRate) const;
    void HideOriAds() const;
    /// Shows or closes the main menu's native push slot.
    void PushVisible(bool visible) const;
    static void TjAdReadyPos(std::string_view place);

    static bool IsTest();
    /// Review mode.
    static bool IsPingCe();
    static bool isOppo();
    static bool isVivo();
    /// Material mode, which the test tools switch on for the rest of the run.
    static bool& sucaiPackage() { return Host::PerRun<Modes>().isMaterialMode; }
    /// Whether advert icons may show.
    static bool IsAudioShowAds() { return Host::PerRun<Modes>().showsAdIcons; }
    static void SetIsAudioShowAds(bool shows) { Host::PerRun<Modes>().showsAdIcons = shows; }
    /// Whether the remote advert-icon switch has been read.
    bool isGetCustomerSwitch() const { return _isGetCustomerSwitch; }

private:
    struct Modes {
        bool isMaterialMode = false;
        bool showsAdIcons = false;
    };

    void OnCreate() override;
    void OnUpdate() override;

    static bool AreAdsOff() { return sucaiPackage() || IsPingCe(); }
    Host::Routine ReadIconSwitch();
    static void OnGameConfigLoaded(bool succeeded);
    void StartUp();

    Host::Ref<OriginAdsRect> _originAds;
    Host::Ref<VeskPushItem> _veskPushItem;
    Host::Ref<QuitScreen> _quitScreen;
    ISaveLoadService* _saveLoadService = nullptr;
    bool _isGetCustomerSwitch = false;
};

} // namespace Karvel::Scripts::Regional
