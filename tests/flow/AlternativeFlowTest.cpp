/*
 * Plays levels under the alternative flow and checks what deaths, wins and adverts do to the saved
 * level number, the screens, the keys and the health. Level ends and deaths are mostly reported
 * straight to the mediator, which lets a test put them in an order or a frame of its choosing. The
 * level number changes at different moments: a death may move it back at once, while a win moves
 * it on only when the player leaves the result screen.
 */
#include "flow/FlowTest.h"
#include "host/kit/KitSettings.h"

namespace {

using namespace Karvel;
using namespace testing;

// The first location follows the two tutorial levels.
constexpr int FirstLevel = 3;
constexpr int BonusLevel = 5;
constexpr int BossLevel = 7;

// Adds the flow and the save record to the common start, so that a test names only the level it is
// about.
struct AlternativeFlow : Testing::FlowTest {
    void StartPlayingAt(int level, std::string record = "{}") {
        StartPlaying({.record = std::move(record), .level = level, .flow = Flow::Alternative});
    }
};

TEST_F(AlternativeFlow, EveryDeathMovesTheLevelBackOnceAndAGrantedAdvertUndoesIt) {
    StartPlayingAt(6);
    for (int death = 0; death < 2; ++death) {
        Die();
        // Reports the same death a second time: the level must not be moved again.
        Mediator().CreatureDied();
        EXPECT_EQ(CurrentScreen(), "LoseProgressReviveScreen");
        // From level 6 a death leads back to 3, and the advert below restores the 6.
        EXPECT_EQ(Level(), FirstLevel);

        TapAndWatch("LoseProgressReviveScreen/reviveButton");
        EXPECT_EQ(CurrentScreen(), "GameplayScreen");
        EXPECT_EQ(Level(), 6);
        RunFor(5);
    }
}

TEST_F(AlternativeFlow, ASecondDeathUnderTheOrdinaryReviveLosesTheLevel) {
    // At the first location's first level there is nothing to fall back to, so the ordinary revive
    // is offered and the number stays at 3.
    StartPlayingAt(FirstLevel);
    Die();
    EXPECT_EQ(CurrentScreen(), "ReviveScreen");
    Mediator().CreatureDied();
    WaitFor(FlowState::Lost);
    EXPECT_EQ(CurrentScreen(), "LooseScreen");
    EXPECT_EQ(Level(), FirstLevel);
}

TEST_F(AlternativeFlow, ALevelWonUnderTheOfferGetsItsNumberBack) {
    StartPlayingAt(BossLevel);
    Die();
    // The end is reached while the offer is still open and the level is moved back. Both the
    // report and the step to 8 must count from 7.
    ReachTheEnd();
    EXPECT_THAT(TakeJournal(), Contains(StartsWith("levelFinish level_7")));
    Tap("WinScreen/nextButton");
    WaitForNextLevel();
    EXPECT_EQ(Level(), BossLevel + 1);
}

TEST_F(AlternativeFlow, ADeathInTheFrameOfTheWinTakesNothingBack) {
    StartPlayingAt(BossLevel);
    // No frame runs between the two calls, so the death arrives before the flow has had time to
    // act on the win.
    Mediator().LevelEndReached();
    Mediator().CreatureDied();
    WaitFor(FlowState::Won);
    EXPECT_EQ(Level(), BossLevel);
}

TEST_F(AlternativeFlow, TheTutorialIsWonOnceItsOwnScreenHasFinished) {
    StartPlayingAt(FirstLevel - 1);
    ReachTheEnd();
    // A death after the end has been reached must not turn the win into a loss.
    Mediator().CreatureDied();
    RunFor(1.8f);
    EXPECT_EQ(CurrentScreen(), "TutorialCompletedScreen");
    // The tutorial's screen is already up while the state is still Gameplay; the win follows once
    // the screen is done.
    EXPECT_EQ(CurrentFlowState(), FlowState::Gameplay);
    WaitFor(FlowState::Won, 0.5f);
}

TEST_F(AlternativeFlow, FeverRestsOnBonusAndBossLevels) {
    StartPlayingAt(BossLevel - 1);
    for (const auto& [level, hasFever] : {std::pair{BossLevel - 1, true}, {BonusLevel, false}, {BossLevel, false}}) {
        SCOPED_TRACE(level);
        // The first row uses the level that is already running. The others write the number into
        // the record and load the scene afresh, so that it is built for that level.
        if (level != Level()) {
            Record().ProgressData.Level = level;
            Host::Scenes::Load("Gameplay2", Host::LoadSceneMode::Single);
            WaitForNextLevel();
            Play();
        }
        EXPECT_EQ(FindObject("GameplayScreen/FeverBar").ActiveInHierarchy(), hasFever);
    }
}

TEST_F(AlternativeFlow, TheChestRoomNeedsThreeKeys) {
    StartPlayingAt(FirstLevel, R"({"PlayerData": {"ChestKeys": 2}})");
    ReachTheEnd();
    EXPECT_THAT(TakeJournal(), Not(Contains(HasSubstr("self_game"))));
    Tap("WinScreen/nextButton");
    WaitForNextLevel();

    Play();
    // The third key is added during the level, and must count at its end.
    Record().PlayerData.AddKey();
    ReachTheEnd();
    EXPECT_EQ(CurrentScreen(), "ChestRoomScreen");
}

TEST_F(AlternativeFlow, HealthIsCarriedRoundABonusLevelWonOrLost) {
    StartPlayingAt(BonusLevel - 1);
    Health().TakeDamage(Health().CurrentHealth() * 0.7f);
    // Read back rather than computed, so that the exact comparison below holds whatever the damage
    // came to.
    const float wounded = Health().CurrentHealth();
    for (const bool winsTheBonus : {true, false}) {
        SCOPED_TRACE(winsTheBonus);
        ReachTheEnd();
        Tap("WinScreen/nextButton");
        WaitForNextLevel();
        EXPECT_GT(Health().CurrentHealth(), wounded);

        Play();
        // Damage taken inside the bonus level must not find its way into the health carried round
        // it.
        Health().TakeDamage(10);
        winsTheBonus ? ReachTheEnd() : Die();
        Tap("PushBonusWinLooseScreen/nextButton");
        // Leaving the bonus level has already set the number to 6, won or lost, so taking 2 off
        // makes the coming scene level 4 again, ready for the second pass.
        Record().ProgressData.Level -= 2;
        WaitForNextLevel();
        EXPECT_EQ(Level(), BonusLevel - 1);
        EXPECT_EQ(Health().CurrentHealth(), wounded);
        Play();
    }
}

TEST_F(AlternativeFlow, ARefusedBonusRetryLeavesTheResultOnShow) {
    StartPlayingAt(BonusLevel);
    ReachTheEnd();
    Host::KitAnswers().rewarded = Host::KitSettings::Rewarded::Refused;
    // Counting the loads shows that a refused advert has not restarted the scene.
    const int loads = Host::Scenes::LoadCount();
    TapAndWatch("PushBonusWinLooseScreen/retryButton");
    RunFor(1);
    EXPECT_EQ(Host::Scenes::LoadCount(), loads);

    Host::KitAnswers().rewarded = Host::KitSettings::Rewarded::Granted;
    Tap("PushBonusWinLooseScreen/retryButton");
    WaitForNextLevel();
    // The refused advert was opened as well, so two are on record.
    EXPECT_THAT(TakeJournal(), Contains("openAd lose_retry_bonus_rewarded").Times(2));
    EXPECT_EQ(Level(), BonusLevel);
}

} // namespace
