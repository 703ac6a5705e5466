#include "host/platform/Screen.h"
#include "host/widgets/WidgetQueries.h"
#include "services/input/IUIBlocker.h"
#include "services/publisher/DevServices.h"
#include "services/publisher/KitAdapters.h"
#include "services/runtime/IHapticsService.h"
#include "services/runtime/ResourcesAssetsProvider.h"
#include "services/scenes/IScreenFader.h"
#include "support/GameTest.h"

namespace {

using namespace Karvel::Scripts;
using namespace testing;

struct RuntimeServices : Testing::GameTest {
    // Compares identity at the centre of the screen, so another object lying on top makes this
    // false.
    static bool TakesTheTouch(std::string_view path) {
        return Host::Widgets::TouchTakerAt(Host::Vec2(Host::Screen::Size()) / 2.0f) == &FindObject(path);
    }
};

TEST_F(RuntimeServices, TheBlockerCountsItsBlocks) {
    Start();
    auto& blocker = Service<IUIBlocker>();
    // An Unblock with nothing blocked must not push the count below zero. At -1, the two Blocks
    // and one Unblock that follow would end at 0 and the first expectation would fail.
    blocker.Unblock();
    blocker.Block();
    blocker.Block();
    blocker.Unblock();
    EXPECT_TRUE(TakesTheTouch("UIBlocker/blockImage"));
    blocker.Unblock();
    EXPECT_FALSE(TakesTheTouch("UIBlocker/blockImage"));
}

TEST_F(RuntimeServices, ASecondCurtainCompletesTheFirstAndSwallowsTouchesUntilItLifts) {
    Start();
    auto& fader = Service<IScreenFader>();
    int completions = 0;
    const Host::Callback<> count(&engine, [&completions] { ++completions; });
    fader.ShowCurtain(count);
    RunFor(0.2f);
    // The second curtain comes 0.2 seconds into the first. At 0.65 seconds one callback has been
    // answered, and the second follows between 0.45 and 0.55 seconds after its own call, so each
    // caller hears exactly once.
    fader.ShowCurtain(count);
    RunFor(0.45f);
    EXPECT_EQ(completions, 1);
    RunFor(0.1f);
    EXPECT_EQ(completions, 2);

    fader.HideCurtain(count);
    RunFor(0.15f);
    EXPECT_TRUE(TakesTheTouch("Curtain"));
    RunFor(0.05f);
    EXPECT_FALSE(TakesTheTouch("Curtain"));
    EXPECT_EQ(completions, 3);
}

TEST_F(RuntimeServices, ACurtainDestroyedAsItFallsStillAnswersItsCaller) {
    Start();
    int completions = 0;
    Service<IScreenFader>().ShowCurtain({&engine, [&completions] { ++completions; }});
    RunFor(0.2f);
    // At 0.2 seconds the curtain is still falling, so the callback is still owed when its object
    // goes.
    FindObject("Curtain").Destroy();
    RunFrames(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(RuntimeServices, HapticsFollowTheSetting) {
    Start({.record = R"({"SettingsData": {"IsVibrationOn": false}})"});
    Service<IHapticsService>().Haptic(Host::HapticPreset::Success);
    // The setting changes in the live record with no reload, so the service has to consult it at
    // each call.
    Record().SettingsData.IsVibrationOn = true;
    Service<IHapticsService>().Haptic(Host::HapticPreset::Failure);
    EXPECT_THAT(TakeJournal(), AllOf(Contains("haptic Failure"), Not(Contains("haptic Success"))));
}

TEST_F(RuntimeServices, OnlyTheLastCallerWaitsForTheKitAndLaterOnesAreAnsweredAtOnce) {
    Services::ProjectInitialization::PelisarSystemsInitializer initializer;
    std::string heard;
    const auto ask = [&](char who) {
        initializer.GetNotifiedWhenSystemDidInitialized({&engine, [&heard, who] { heard += who; }});
    };
    initializer.StartSystemsInitialization();
    // Both ask before initialization is done, and b takes the place of a. Once a frame has run, c
    // is answered inside its own call, which makes "bc".
    ask('a');
    ask('b');
    EXPECT_EQ(heard, "");
    RunFrames(1);
    ask('c');
    EXPECT_EQ(heard, "bc");
}

TEST_F(RuntimeServices, TheDevelopmentTwinsLogAndAnswerWithoutTheKit) {
    std::vector<std::string> lines;
    Host::Log::Redirect([&lines](Host::Log::Level, std::string_view line) { lines.emplace_back(line); });
    bool isGranted = false;
    Services::Advertising::DevAdvertisingService().ShowRewardedAd(
        "revive", {&engine, [&isGranted](bool granted) { isGranted = granted; }});
    Services::Analytics::DevAnalyticsService().OnGameFinished(false, 57, "level_9");
    Services::AssetsLoading::ResourcesAssetsProvider assets;

    EXPECT_EQ(Services::ABTesting::DevABTestingService(assets).GetPlayerCohort(), "control");
    // No frame has run since the ad was asked for, so the grant came within the call itself.
    EXPECT_TRUE(isGranted);
    EXPECT_THAT(lines, ElementsAre("Show Rewarded: revive", "OnGameFinished: False : 57 : level_9"));
    EXPECT_THAT(TakeJournal(), IsEmpty());
}

} // namespace
