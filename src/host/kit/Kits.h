#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "host/events/Callback.h"
#include "host/math/Math.h"

namespace Host {

class IDebugSection;
class RectTransform;

enum class AdResult { NotReady, Success, Failed };

/// A rectangle in screen pixels, measured from the top left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// The regional publisher's advertising and analytics kit, with the phone's host activity behind it. Completions
/// arrive at the start of a later frame.
class IRegionalKit {
public:
    using Attribute = std::pair<std::string_view, std::string_view>;

    virtual ~IRegionalKit() = default;

    virtual bool IsAdReady(std::string_view name) const = 0;
    /// The completion comes once, after the advert has closed or could not open.
    virtual void OpenRewardedAd(std::string_view name, Callback<AdResult> onClosed) = 0;
    virtual void OpenInterstitial(std::string_view name) = 0;
    virtual void OpenBanner(std::string_view name) = 0;
    virtual void OpenNativeAd(std::string_view name, const PixelRect& area, Int2 screenSize) = 0;
    /// Places the advert over a widget.
    virtual void OpenNativeAdWhenReady(std::string_view name, const RectTransform& widget) = 0;
    virtual void CloseAd(std::string_view name) = 0;
    virtual void SetShowsPcAds(bool shows) = 0;

    virtual void LevelStart(std::string_view level) = 0;
    virtual void LevelFinish(std::string_view level, std::string_view score) = 0;
    virtual void LevelFail(std::string_view level, std::string_view score) = 0;
    virtual void CustomEvent(std::string_view id, std::initializer_list<Attribute> attributes = {}) = 0;

    virtual void LoadGameConfig(int version, Callback<bool> onLoaded) = 0;
    /// Both are empty for a key that is not set.
    virtual std::string ConfigValue(std::string_view key) const = 0;
    virtual std::string CustomSwitch(std::string_view key) const = 0;

    virtual bool SupportsExitDialog() const = 0;
    virtual void OpenExitDialog() = 0;
    virtual void OpenPrivacyPolicy() = 0;
    virtual void OpenUserAgreement() = 0;
    virtual void OpenMoreGames() = 0;
    virtual void ExitApplication() = 0;

    virtual bool QueryActivity(std::string_view name) const = 0;
    /// The command "screenDebugDialog" opens the debug screen.
    virtual void CallActivity(std::string_view command) = 0;
};

/// The global publisher's kit.
class IGlobalKit {
public:
    virtual ~IGlobalKit() = default;

    /// The callback hears whether the kit's start-up went well.
    virtual void SubscribeOnInitFinished(Callback<bool> onFinished) = 0;
    virtual std::string PlayerCohort() const = 0;
    virtual void AddDebugSection(std::unique_ptr<IDebugSection> section) = 0;
};

IRegionalKit& RegionalKit();
IGlobalKit& GlobalKit();

} // namespace Host
