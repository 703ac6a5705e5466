/*
 * Stands between the game and the regional kit's adverts. The first instance sets itself up in
 * OnCreate: it allows advert icons, starts polling the remote icon switch, and in StartUp fixes
 * the test flag, schedules the banner and requests the game configuration. The advert calls then
 * check the run's modes before they reach the kit, some through AreAdsOff and some through
 * IsPingCe alone. The modes live in PerRun, so the static methods work without an instance.
 */
#include "regional/ads/VeskAdsManager.h"

#include <fmt/format.h>

#include "host/kit/Kits.h"
#include "host/platform/Device.h"
#include "host/platform/Input.h"
#include "host/tweens/Tweens.h"
#include "regional/ads/OriginAdsRect.h"
#include "regional/ads/VeskPushItem.h"
#include "regional/dialogs/QuitScreen.h"
#include "services/saving/ISaveLoadService.h"

namespace Karvel::Scripts::Regional {

namespace {

constexpr int FirstInterstitialLevel = 3;
constexpr float BannerDelay = 2;
constexpr int GameConfigVersion = 1;
constexpr int IconSwitchReads = 6;
constexpr float IconSwitchInterval = 1.5f;

std::string_view FlagText(bool flag) {
    return flag ? "True" : "False";
}

bool AskActivity(std::string_view query) {
    // On iOS the activity is not asked, so each of the flags below reads false there.
    return Host::Device::GetPlatform() != Host::Device::Platform::Ios && Host::RegionalKit().QueryActivity(query);
}

} // namespace

void VeskAdsManager::Describe(Host::Fields& fields) {
    fields.Required("originAds", _originAds);
    fields.Required("veskPushItem", _veskPushItem);
    fields.Required("quitScreen", _quitScreen);
}

bool VeskAdsManager::IsAdReady(std::string_view adName, bool needTj) const {
    // With adverts off the kit is not asked and nothing is reported, even with needTj.
    if (AreAdsOff()) {
        return true;
    }
    const bool isReady = Host::RegionalKit().IsAdReady(adName);
    if (isReady && needTj) {
        TjAdReadyPos(adName);
    }
    return isReady;
}

void VeskAdsManager::OpenAd(std::string_view adsName, Host::Callback<bool> callBack) const {
    if (AreAdsOff()) {
        // Here the callback runs before OpenAd returns, so callers must be ready for it at once.
        callBack(true);
        return;
    }
    const auto onClosed = [callBack = std::move(callBack)](Host::AdResult result) {
        // Any result but Success counts as no reward.
        callBack(result == Host::AdResult::Success);
    };
    Host::RegionalKit().OpenRewardedAd(adsName, {this, onClosed});
}

void VeskAdsManager::OpenPlaqueAds(std::string_view adsName) const {
    // Levels 1 and 2 stay free of interstitials. Construct must have supplied the service by the
    // time the level is read.
    if (!AreAdsOff() && _saveLoadService->PersistentData().ProgressData.Level >= FirstInterstitialLevel) {
        Host::RegionalKit().OpenInterstitial(adsName);
    }
}

void VeskAdsManager::ShowAds_Portrait(std::string_view adsName, float rate) const {
    // Only review mode holds this banner back; material mode alone does not.
    if (!IsPingCe()) {
        _originAds->ShowAds_Portrait(adsName, rate);
    }
}

void VeskAdsManager::HideOriAds() const {
    _originAds->HideAds(AdsName::load_msg);
}

void VeskAdsManager::PushVisible(bool visible) const {
    if (AreAdsOff()) {
        return;
    }
    Host::Log::Error(fmt::format("PushVisible = {}", FlagText(visible)));
    if (visible) {
        _veskPushItem->Show();
    } else {
        _veskPushItem->Close();
    }
}

void VeskAdsManager::TjAdReadyPos(std::string_view place) {
    Host::RegionalKit().CustomEvent("ad_video_ready", {{"ad_pos", place}});
}

bool VeskAdsManager::IsTest() {
    return AskActivity("ISTEST");
}

bool VeskAdsManager::IsPingCe() {
    return AskActivity("IsPingCe");
}

bool VeskAdsManager::isOppo() {
    return AskActivity("ISOPPO");
}

bool VeskAdsManager::isVivo() {
    return AskActivity("ISVIVO");
}

void VeskAdsManager::OnCreate() {
    // A second instance, such as one from a reloaded scene, removes itself and leaves the first
    // one's state untouched.
    if (Instance) {
        SetEnabled(false);
        GetObject().Destroy();
        return;
    }
    Instance = this;
    GetObject().SurviveSceneLoads();
    // The flag starts as false, and ReadIconSwitch makes its first read without a wait, so the
    // default has to be set before it.
    SetIsAudioShowAds(true);
    StartRoutine(ReadIconSwitch());
    StartUp();
}

void VeskAdsManager::OnUpdate() {
    if (!Host::Input::WentDown(Host::Key::Escape)) {
        return;
    }
    if (Host::RegionalKit().SupportsExitDialog()) {
        Host::RegionalKit().OpenExitDialog();
    } else {
        _quitScreen->OpenPanel();
    }
}

Host::Routine VeskAdsManager::ReadIconSwitch() {
    // Six reads with five waits between them span 7.5 seconds of real time. The first text that is
    // not empty ends the polling: "1" shows the icons, anything else hides them. If all six are
    // empty, the icons stay allowed and the switch counts as unread.
    for (int read = 0; read < IconSwitchReads && !_isGetCustomerSwitch; ++read) {
        if (read > 0) {
            co_await Host::WaitRealTime(IconSwitchInterval);
        }
        if (const std::string value = Host::RegionalKit().CustomSwitch("vlogo"); !value.empty()) {
            _isGetCustomerSwitch = true;
            SetIsAudioShowAds(value == "1");
        }
    }
}

void VeskAdsManager::OnGameConfigLoaded(bool succeeded) {
    Host::Log::Info(fmt::format("GetGameParamInfo result = {}", FlagText(succeeded)));
    if (!succeeded) {
        return;
    }
    // A failed load or an empty value keeps the schedule already in AdsName, at first "7#2".
    if (std::string schedule = Host::RegionalKit().ConfigValue("gqgj"); !schedule.empty()) {
        AdsName::level_try() = std::move(schedule);
    }
    Host::Log::Info(fmt::format(", GetGameParamInfo CustomerSpeedTime = {}", AdsName::CustomerSpeedTime));
}

void VeskAdsManager::StartUp() {
    Host::IRegionalKit& kit = Host::RegionalKit();
    kit.CustomEvent("app_loading_show");
    // The capture refers to the kit itself, not to a local of StartUp, so it still holds when the
    // delay ends, provided the kit lives that long.
    Host::Tweens::After(this, BannerDelay, [&kit] {
        kit.OpenBanner("banner");
        kit.CustomEvent("app_home_show");
    });

    // Settled once: switching material mode on later affects AreAdsOff but not this flag. It has
    // to come before the logging switch below, which reads it.
    AdsName::isTest() = sucaiPackage() || IsTest();
    Host::Log::SetEnabled(AdsName::isTest());
    kit.SetShowsPcAds(true);
    Host::Log::Error(fmt::format(" AdsName.isTest  === {}", FlagText(AdsName::isTest())));
    kit.LoadGameConfig(GameConfigVersion, {this, &VeskAdsManager::OnGameConfigLoaded});
}

} // namespace Karvel::Scripts::Regional
