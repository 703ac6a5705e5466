/*
 * Runs the game against a simulated advert kit and checks the journal of calls and events that
 * reach the kit, along with what the player is shown and granted. A test picks the kit's answers
 * in Start or changes them later, triggers adverts through the shared manager or through spawned
 * objects, and then compares the journal. TakeJournal also empties it, so a comparison covers only
 * what came since the last one, and several tests take it right after Start to drop the start-up
 * entries.
 */
#include "host/kit/KitSettings.h"
#include "host/kit/Kits.h"
#include "host/platform/Screen.h"
#include "regional/ads/OriginAdsRect.h"
#include "regional/ads/VeskAdsManager.h"
#include "regional/ads/VeskPushItem.h"
#include "support/GameTest.h"

namespace {

using namespace Karvel::Scripts::Regional;
using namespace testing;

struct Adverts : Testing::GameTest {
    ~Adverts() override { Host::Screen::SetSize(Host::Screen::DefaultSize); }

    static VeskAdsManager& Manager() { return *VeskAdsManager::Instance; }

    void OpenRewarded() {
        // Cleared first, so that no answer yet can be told from a refusal.
        result.reset();
        Manager().OpenAd("gift_mfzs", {&engine, [this](bool isGranted) {
                                           // The game must be running again before the answer
                                           // arrives.
                                           EXPECT_FALSE(engine.IsPaused());
                                           result = isGranted;
                                       }});
    }

    std::optional<bool> result;
};

TEST_F(Adverts, StartUpReportsAndReadsTheRemoteValues) {
    Start({.kit = R"({config: {gqgj: "3#1"}, switches: {vlogo: "0"}})"});
    EXPECT_THAT(TakeJournal(), AllOf(Contains("event app_loading_show"), Not(Contains("openAd banner"))));
    EXPECT_EQ(AdsName::level_try(), "3#1");
    EXPECT_TRUE(VeskAdsManager::Instance->isGetCustomerSwitch());
    EXPECT_FALSE(Spawn("AdsIconEnable:").ActiveSelf());
    RunFor(2);
    EXPECT_THAT(TakeJournal(), ElementsAre("openAd banner", "event app_home_show"));
}

TEST_F(Adverts, TheCardPausesTheGameAndGrantsOnlyWhenWatchedToTheEnd) {
    Start();
    OpenRewarded();
    const float pausedAt = Host::Time::RealTime();
    RunFor(1.9f);
    // The game's clock stands still under the card, but the card goes on counting: no answer after
    // 1.9 seconds, a grant by 2.1.
    EXPECT_EQ(Host::Time::RealTime(), pausedAt);
    EXPECT_EQ(result, std::nullopt);
    RunFor(0.2f);
    EXPECT_EQ(result, true);

    OpenRewarded();
    Tap("RewardedAd/closeButton");
    RunFrames(2);
    EXPECT_EQ(result, false);

    OpenRewarded();
    Press(Host::Key::Escape);
    RunFrames(2);
    EXPECT_EQ(result, false);
    // The Escape that closes the card must not open the quit screen as well.
    EXPECT_FALSE(FindObject("QuitScreen").ActiveSelf());
}

TEST_F(Adverts, ReviewModeGrantsAtOnceAndShowsNothing) {
    Start({.level = 3, .kit = "{rewarded: unavailable, queries: {IsPingCe: true}}"});
    TakeJournal();
    // The kit has no rewarded advert to offer, yet this mode answers ready, and OpenRewarded gets
    // its grant without a frame being run.
    EXPECT_TRUE(Manager().IsAdReady("gift_mfzs", true));
    OpenRewarded();
    Manager().OpenPlaqueAds("level_win");
    Manager().ShowAds_Portrait();
    Manager().PushVisible(true);
    EXPECT_EQ(result, true);
    EXPECT_THAT(TakeJournal(), IsEmpty());
}

TEST_F(Adverts, InterstitialsBeginAtLevelThreeAndEndWithMaterialMode) {
    Start({.level = 2});
    TakeJournal();
    Manager().OpenPlaqueAds("too_early");
    Record().ProgressData.Level = 3;
    Manager().OpenPlaqueAds("level_win");
    VeskAdsManager::sucaiPackage() = true;
    Manager().OpenPlaqueAds("switched_off");
    Manager().ShowAds_Portrait();
    // Only one interstitial is logged: the first call came at level 2 and the last with material
    // mode on, which leaves the native banner alone.
    EXPECT_THAT(TakeJournal(), ElementsAre("openAd level_win", StartsWith("openNativeAd load_msg")));
}

TEST_F(Adverts, AButtonShowsOnlyWhileItsAdvertIsReady) {
    Start();
    TakeJournal();
    EXPECT_TRUE(Spawn("ButtonAdsReady: {adsPlace: box_mfzs}").ActiveSelf());
    Host::KitAnswers().rewarded = Host::KitSettings::Rewarded::Unavailable;
    EXPECT_FALSE(Spawn("ButtonAdsReady: {adsPlace: box_mfzs}").ActiveSelf());
    // Both buttons report when spawned, including the one that hides itself.
    EXPECT_THAT(TakeJournal(), AllOf(SizeIs(2), Each("event ad_video_ready ad_pos=box_mfzs")));
}

TEST_F(Adverts, TheNativeBannerFitsEveryScreenAndOpensOnce) {
    const std::tuple<Host::Int2, float, std::string> cases[] = {
        {{1080, 1920}, 0.7f, "182 1184 716 716"},
        {{1080, 2340}, 0.7f, "20 1280 1040 1040"},
        {{1536, 2048}, 0.7f, "385 1262 766 766"},
        {{1080, 1920}, 0.2f, "452 1724 176 176"},
    };
    OriginAdsRect banner;
    // So small a rate opens nothing and does not count as shown, since the journal of the first
    // case holds only its own banner.
    banner.ShowAds_Portrait("", 0.1f);
    for (const auto& [screen, rate, rectangle] : cases) {
        Host::Screen::SetSize(screen);
        banner.ShowAds_Portrait("", rate);
        banner.ShowAds_Portrait("", rate);
        banner.HideAds("load_msg");
        // The numbers are left, top, width and height, centred and 20 pixels above the bottom:
        // (1080 - 716) / 2 = 182 and 1184 + 716 = 1920 - 20.
        EXPECT_THAT(TakeJournal(), ElementsAre("openNativeAd load_msg " + rectangle, "closeAd load_msg"));
    }
    banner.ShowAds4_3("", 0.7f, false);
    // The screen is still that of the last case. The width is 716 again and the height 716 * 3 / 4
    // = 537.
    EXPECT_THAT(TakeJournal(), ElementsAre("openNativeAd load_msg 182 1363 716 537"));
}

TEST_F(Adverts, ThePushSlotComesBackAfterADialogUnlessTheMenuHasClosedIt) {
    Start();
    TakeJournal();
    VeskPushItem::HideCurrentVeskPushItem();
    VeskPushItem::ShowCurrentVeskPushItem();
    VeskPushItem::HideCurrentVeskPushItem();
    Manager().PushVisible(false);
    // After PushVisible(false) this call must not reopen the slot, so the journal ends with a
    // close.
    VeskPushItem::ShowCurrentVeskPushItem();
    EXPECT_THAT(TakeJournal(),
                ElementsAre("closeAd mini_video", StartsWith("openNativeAd mini_video"), "closeAd mini_video"));
}

TEST_F(Adverts, TheChannelsExitDialogSavesBeforeItQuits) {
    Start({.kit = "channelExitDialog: true"});
    // With the old save gone, the file found at the end must have been written on the way out.
    std::filesystem::remove(saveFolder.Path() / "save.json");
    Press(Host::Key::Escape);
    Tap("ChannelExitDialog/confirmButton");
    RunFrames(1);
    EXPECT_TRUE(engine.WantsToQuit());
    EXPECT_TRUE(std::filesystem::exists(saveFolder.Path() / "save.json"));
}

TEST_F(Adverts, TheDebugScreenDeletesTheSaveForGood) {
    Start({.level = 2});
    Host::RegionalKit().CallActivity("screenDebugDialog");
    Tap("DebugScreen/DeleteGameData");
    EXPECT_TRUE(engine.WantsToQuit());
    // Losing focus and pausing must not write the deleted save again.
    engine.SetFocus(false);
    engine.Pause();
    EXPECT_FALSE(std::filesystem::exists(saveFolder.Path() / "save.json"));
}

} // namespace
