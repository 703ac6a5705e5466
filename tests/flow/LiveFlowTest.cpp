/*
 * Plays the default flow from the start of a level to its result screen and on into the next
 * scene. The tests read the state machine, the record and the journal of reports together, since
 * one level end touches all three. Result screens speak to the flow through events, which a test
 * may raise directly in place of tapping a button. The parameterised test at the end pulls a
 * state's Exit by hand and shows that those events then lead nowhere.
 */
#include "flow/FlowTest.h"
#include "flow/LevelStateMachine.h"
#include "regional/analytics/TjDataManager.h"
#include "ui/chests/ChestRoomScreen.h"
#include "ui/screens/LevelEndScreens.h"
#include "world/audio/ISfxPlayer.h"

namespace {

using namespace Karvel;
using namespace Karvel::Scripts;
using namespace testing;

using LiveFlow = Testing::FlowTest;

constexpr int BonusLevel = 5;

TEST_F(LiveFlow, AWinAfterLevelOneLeadsThroughTheChestRoomAndUpOneLevelOnly) {
    StartPlaying({.level = 2});
    EXPECT_TRUE(Service<Game::World::ISfxPlayer>().IsInGameplay());
    // The coins and the buffs are set to telling values, so that the reports below show that they
    // were written before either was reset.
    Record().PlayerData.CoinsInThisLevel = 57;
    Regional::TjDataManager::Instance->buffs = "Speed";
    ReachTheEnd();
    EXPECT_EQ(CurrentScreen(), "ChestRoomScreen");
    EXPECT_FALSE(Service<Game::World::ISfxPlayer>().IsInGameplay());
    EXPECT_THAT(TakeJournal(), AllOf(Contains(StartsWith("openNativeAd load_msg")), Contains("levelFinish level_2 57"),
                                     Contains("event self_game level=level_2 complete=1 buffs=Speed")));
    // The buffs are cleared once they have been reported, so they don't count towards the next
    // level.
    EXPECT_EQ(Regional::TjDataManager::Instance->buffs, "0");

    Find<UI::ChestRoomScreen>().OnWinScreenRequired.Raise();
    EXPECT_EQ(CurrentScreen(), "WinScreen");
    // Raised twice, as by a hasty double tap. The level must still go from 2 to 3 and not to 4.
    Find<UI::WinScreen>().OnNextButtonPressed.Raise();
    Find<UI::WinScreen>().OnNextButtonPressed.Raise();
    WaitForNextLevel();
    EXPECT_EQ(Level(), 3);
    EXPECT_EQ(Record().PlayerData.CoinsInThisLevel, 0);
}

TEST_F(LiveFlow, OnlyTheFirstDeathOfALevelOffersARevive) {
    StartPlaying({});
    Die();
    Tap("ReviveScreen/reviveButton");
    // The game stands still while the revive is under way, and must run at full speed again when
    // play returns.
    EXPECT_EQ(Host::Time::Scale(), 0);
    ASSERT_TRUE(RunUntil([] { return CurrentScreen() == "GameplayScreen"; }));
    EXPECT_EQ(Host::Time::Scale(), 1);
    RunFor(5);

    Die();
    EXPECT_EQ(CurrentScreen(), "LooseScreen");
    Tap("LooseScreen/retryButton");
    // The retry loads the level anew, which also renews the offer, so the next death shows the
    // revive screen again.
    WaitForNextLevel();
    Play();
    Die();
    EXPECT_EQ(CurrentScreen(), "ReviveScreen");
    EXPECT_EQ(Level(), 1);
}

TEST_F(LiveFlow, ABonusLevelIsLostAtOnceRetriedForAnAdvertAndLeftByNext) {
    // The bonus tutorial is marked as shown, so that it does not come between the test and the
    // result.
    StartPlaying({.record = R"({"TutorialProgressData": {"PushBonusTutorialShowed": true}})", .level = BonusLevel});
    // These 12 and the result screen's 50 make the 62 in both reports.
    Record().PlayerData.AddCoins(12);
    Die();
    // There is no revive in between: the state is Lost by the time Die returns.
    EXPECT_EQ(CurrentFlowState(), FlowState::Lost);
    EXPECT_EQ(Record().ProgressData.DamageMultiplier, 1);
    // The result screen has added its guaranteed 50 by the time of the reports.
    EXPECT_THAT(TakeJournal(), IsSupersetOf({"event self_game bonus=level_5 results=62", "levelFail level_5 62"}));

    Tap("PushBonusWinLooseScreen/retryButton");
    WaitForNextLevel();
    EXPECT_THAT(TakeJournal(), Contains("openAd pass_mfzs"));
    EXPECT_EQ(Level(), BonusLevel);
    // The retry starts with full health, not with the none that was left.
    EXPECT_EQ(Health().CurrentHealthPercentage(), 1);

    Play();
    Die();
    Tap("PushBonusWinLooseScreen/nextButton");
    WaitForNextLevel();
    // Unlike an ordinary loss, a lost bonus level can be passed over, so Next leads from 5 to 6.
    EXPECT_EQ(Level(), BonusLevel + 1);
}

// One row of the table below: level and outcome decide which end state is reached, and the
// function raises the events of that state's screen. A plain function pointer is enough, as the
// lambdas capture nothing.
struct Ending {
    const char* name;
    int level;
    bool wins;
    void (*pressEveryButton)();
};

// GoogleTest finds this by its argument's namespace and prints the row's name in place of its raw
// bytes.
void PrintTo(const Ending& ending, std::ostream* out) {
    *out << ending.name;
}

// FlowTest is already a test fixture, so only the parameter interface is added to it.
class LeavingAnEndState : public Testing::FlowTest, public WithParamInterface<Ending> {};

// The end states are never left while their scene lives; should one be, its screens' buttons no longer reach it.
TEST_P(LeavingAnEndState, TakesItsHandlersOffItsScreens) {
    const Ending& ending = GetParam();
    StartPlaying({.record = R"({"TutorialProgressData": {"PushBonusTutorialShowed": true}})",
                  .level = ending.level,
                  .kit = "{rewarded: unavailable}"});
    ending.wins ? ReachTheEnd() : Die();
    const std::string screen = CurrentScreen();
    // Exit is called without entering another state, so the scene and its screens live on and
    // their events can still be raised.
    Service<Infrastructure::Gameplay::GameplayStateMachine>().CurrentState()->Exit();
    // Taken after the exit, so that only loads caused by the buttons would show.
    const int loads = Host::Scenes::LoadCount();
    ending.pressEveryButton();
    RunFor(1);
    EXPECT_EQ(CurrentScreen(), screen);
    EXPECT_EQ(Host::Scenes::LoadCount(), loads);
    EXPECT_EQ(Level(), ending.level);
}

void PressBonusButtons() {
    Host::Scenes::Find<UI::PushBonusWinLooseScreen>()->OnNextButtonPressed.Raise();
    Host::Scenes::Find<UI::PushBonusWinLooseScreen>()->OnRetryButtonPressed.Raise();
}

// Levels 1 and 2 differ in what a win brings: the first goes straight to the win screen, the
// second to the chest room.
INSTANTIATE_TEST_SUITE_P(
    Screens, LeavingAnEndState,
    Values(Ending{"Win", 1, true, [] { Host::Scenes::Find<UI::WinScreen>()->OnNextButtonPressed.Raise(); }},
           Ending{"ChestRoom", 2, true, [] { Host::Scenes::Find<UI::ChestRoomScreen>()->OnWinScreenRequired.Raise(); }},
           Ending{"Loss", 1, false, [] { Host::Scenes::Find<UI::LooseScreen>()->OnRetryButtonPressed.Raise(); }},
           Ending{"BonusWon", BonusLevel, true, PressBonusButtons},
           Ending{"BonusLost", BonusLevel, false, PressBonusButtons}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(LiveFlow, TheExitDialogCanBeAnsweredWhileTheCurtainFalls) {
    StartPlaying({});
    ReachTheEnd();
    Tap("WinScreen/nextButton");
    // The next level is already on its way when the dialog opens. Staying must neither stop that
    // change nor repeat it, so the level ends up at 2.
    Press(Host::Key::Escape);
    Tap("QuitScreen/btn_stay");
    WaitForNextLevel();
    EXPECT_EQ(Level(), 2);
}

} // namespace
