/*
 * Declares the one object behind both kit interfaces. It owns what is on the screen, the
 * completions that wait for an unpaused frame and the registered debug sections. Callers use the
 * interfaces, while the private Step, hooked into the frame by the constructor, moves pages on and
 * delivers results.
 */
#pragma once

#include <memory>
#include <vector>

#include "host/kit/DebugSection.h"
#include "host/kit/KitViews.h"
#include "host/kit/Kits.h"

namespace Host {

/// Both publisher kits without a network: answers come from KitAnswers(), and calls go to the journal.
class LocalKit final : public IRegionalKit, public IGlobalKit {
public:
    LocalKit();

    bool IsAdReady(std::string_view name) const override;
    void OpenRewardedAd(std::string_view name, Callback<AdResult> onClosed) override;
    void OpenInterstitial(std::string_view name) override;
    void OpenBanner(std::string_view name) override;
    void OpenNativeAd(std::string_view name, const PixelRect& area, Int2 screenSize) override;
    void OpenNativeAdWhenReady(std::string_view name, const RectTransform& widget) override;
    void CloseAd(std::string_view name) override;
    /// The local adverts look the same on every device.
    void SetShowsPcAds(bool /*shows*/) override {}

    void LevelStart(std::string_view level) override;
    void LevelFinish(std::string_view level, std::string_view score) override;
    void LevelFail(std::string_view level, std::string_view score) override;
    void CustomEvent(std::string_view id, std::initializer_list<Attribute> attributes) override;

    void LoadGameConfig(int version, Callback<bool> onLoaded) override;
    std::string ConfigValue(std::string_view key) const override;
    std::string CustomSwitch(std::string_view key) const override;

    bool SupportsExitDialog() const override;
    void OpenExitDialog() override;
    // This page and the two below pass no function, so closing them only resumes the game,
    // whatever the outcome.
    void OpenPrivacyPolicy() override { _views.OpenPage("PrivacyPolicy"); }
    void OpenUserAgreement() override { _views.OpenPage("UserAgreement"); }
    void OpenMoreGames() override { _views.OpenPage("MoreGames"); }
    void ExitApplication() override { App().Quit(); }

    bool QueryActivity(std::string_view name) const override;
    void CallActivity(std::string_view command) override;

    void SubscribeOnInitFinished(Callback<bool> onFinished) override;
    std::string PlayerCohort() const override;
    // The section must not be null, because its order index is read to find its place.
    void AddDebugSection(std::unique_ptr<IDebugSection> section) override;

private:
    void Step();

    // Queues the call so that the caller returns before its callback runs. The result is bound
    // now, so a later change of the settings does not alter it. Binding also lets callbacks with
    // different result types share one list; std::function needs them to be copyable.
    template <class Result>
    void CompleteLater(Callback<Result> completion, Result result) {
        _completions.emplace_back([completion = std::move(completion), result] { completion(result); });
    }

    KitViews _views;
    // Called in the order they were queued; they wait here as long as the game is paused.
    std::vector<std::function<void()>> _completions;
    // Sorted by order index, which must not change once a section is in.
    std::vector<std::unique_ptr<IDebugSection>> _debugSections;
};

} // namespace Host
