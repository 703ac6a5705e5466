/*
 * Plays the real game up to the screens that follow a level and checks what they pay, take and
 * show. A test can start from a saved record and from a kit that has rewarded adverts granted,
 * refused or unavailable. It then taps buttons by path and reads the outcome from the record, the
 * labels and the journal. Amounts are read before the tap that changes them, because the record is
 * live. Several tests end by going on to the next level, which proves that the outcome leaves the
 * player a way forward.
 */
#include <fmt/format.h>

#include "creature/body/Creature.h"
#include "host/widgets/RectTransform.h"
#include "ui/ScreenTest.h"
#include "ui/chests/OpenableChestButton.h"
#include "ui/rewards/RewardMoney.h"
#include "ui/rewards/RewardedMultiplierSlider.h"
#include "world/finish/FinishDoor.h"

namespace Testing {
namespace {

using namespace Karvel::Scripts;
using testing::Contains;

class Results : public ScreenTest {
protected:
    // Doubled braces come out of fmt::format as single ones, so the record is plain JSON. A failed
    // ASSERT here returns from this helper only, and the calling test runs on.
    void ReachChestRoom(int keys, const std::string& rewarded) {
        Start({.record = fmt::format(R"({{"PlayerData": {{"ChestKeys": {}}}}})", keys),
               .level = 2,
               .kit = "rewarded: " + rewarded});
        WinLevel();
        ASSERT_EQ(CurrentScreen(), "ChestRoomScreen");
    }

    void PickChests(std::initializer_list<int> numbers) {
        for (const int number : numbers) {
            Tap(fmt::format("Chest{}/button", number));
        }
    }

    // Counts by each chest's own switch for the part. The part has to exist in every chest of the
    // grid, because the lookup is dereferenced unchecked.
    static int ChestsShowing(std::string_view part) {
        const auto chests = FindObject("ChestsManager/Grid").Children();
        return static_cast<int>(std::ranges::count_if(
            chests, [part](Host::Object* chest) { return chest->FindObject(part)->ActiveSelf(); }));
    }

    /// Coins on the cards of the chests that were opened.
    static float CoinsShown() {
        float coins = 0;
        for (Host::Object* chest : FindObject("ChestsManager/Grid").Children()) {
            Host::Object& prize = *chest->FindObject("Coins");
            // A card without coins may hold any text, so its label is parsed only when the coins
            // are switched on; std::stof throws on text that is no number.
            coins += prize.ActiveSelf() ? std::stof(prize.FindInChildren<Host::Text>()->GetText()) : 0;
        }
        return coins;
    }

    void GoOnToNextLevel() {
        // Copied before the tap, since the record moves on with the game.
        const int level = Record().ProgressData.Level;
        Tap("WinScreen/nextButton");
        WaitForNextLevel();
        EXPECT_EQ(Record().ProgressData.Level, level + 1);
    }
};

TEST_F(Results, TheRewardGrowsWithKeysAndFromLevelTen) {
    Start();
    const auto& reward = *FindObject("WinScreen/Reward").Find<UI::RewardMoney>();
    // The numbers fit halves rounded to the even neighbour: 85 * 0.5 = 42.5 gives 42, and further
    // down 57 * 1.5 = 85.5 gives 86.
    EXPECT_EQ(reward.CalculateReward(85), 42);
    Record().PlayerData.Keys = 1;
    Record().ProgressData.Level = 9;
    EXPECT_EQ(reward.CalculateReward(57), 57);
    Record().ProgressData.Level = 10;
    EXPECT_EQ(reward.CalculateReward(57), 86);
}

TEST_F(Results, TheSegmentUnderTheArrowMultipliesTheWholeReward) {
    Start();
    WinLevel();
    EXPECT_EQ(Coins(), 75);
    auto& arrow = *FindObject("WinScreen/Arrow").Find<Host::RectTransform>();
    RunFor(0.6f);
    // The tap pays by where the arrow is, so the test waits until it is within 20 of the middle,
    // the segment that pays fivefold.
    ASSERT_TRUE(RunUntil([&] { return std::abs(arrow.AnchoredPosition().x) < 20; }));

    TapAndWatch("WinScreen/getRewardButton");
    // 75 * 5 = 375 is the final balance: the 75 already paid are part of it, so the advert adds
    // 300.
    EXPECT_EQ(Coins(), 375);
    EXPECT_EQ(TextOf("WinScreen/Total/Amount"), "+375");
    EXPECT_FALSE(IsShown("WinScreen/getRewardButton"));

    // No frame runs between moving the arrow and reading the multiplier. The far value 999 shows
    // that a position beyond the segments still gives 2.
    for (const auto& [x, multiplier] : {std::pair{-70.0f, 3}, {70.0f, 5}, {999.0f, 2}}) {
        arrow.SetAnchoredPosition({x, 0});
        EXPECT_EQ(FindObject("WinScreen/Multipliers").Find<UI::RewardedMultiplierSlider>()->GetMultiplier(), multiplier)
            << x;
    }
    GoOnToNextLevel();
}

TEST_F(Results, ABonusLevelPaysByDistanceAndKeepsTheBest) {
    Start({.record =
               R"({"TutorialProgressData": {"PushBonusTutorialShowed": true}, "PushBonusData": {"DistanceRecord": 0.1},
                        "AttacksData": {"AttackDatas": [{"Id": 1, "IsUnlocked": true}]}})",
           .level = 5,
           .kit = "rewarded: unavailable"});
    BeginPlay();
    // The measure goes by squared distances, so half of the way counts as a quarter.
    const Host::Vec3 door = Find<Game::World::FinishDoor>().GetTransform().Position();
    // 0.47 * 0.47 is about 0.22, which beats the saved record of 0.1 and so must replace it.
    Find<Game::Player::Creature>().GetTransform().SetPosition(door * 0.47f);
    RunFrames(1);
    // Cleared so that coins collected on the way cannot blur the 250 expected below.
    Record().PlayerData.CoinsInThisLevel = 0;
    Service<IGameMediator>().CreatureDied();
    WaitFor(Karvel::FlowState::Lost);

    EXPECT_NEAR(Record().PushBonusData.DistanceRecord, 0.22f, 0.02f);
    EXPECT_EQ(TextOf("Distances/Best/Metres"), TextOf("Distances/Current/Metres"));
    EXPECT_EQ(TextOf("PushBonusWinLooseScreen/Total/Amount"), "+250");
    EXPECT_FALSE(IsShown("PushBonusWinLooseScreen/retryButton"));
    Tap("PushBonusWinLooseScreen/nextButton");
    WaitForNextLevel();
    // The run ended in Lost, yet a bonus level counts as done: 5 becomes 6.
    EXPECT_EQ(Record().ProgressData.Level, 6);
}

TEST_F(Results, ThreeKeysOpenThreeChestsAndAnAdvertThreeMore) {
    ReachChestRoom(5, "granted");
    // Five saved keys show as three, and opening the room leaves none rather than two.
    EXPECT_EQ(TextOf("KeysCountView/Count"), "钥匙 3/3");
    const float before = Coins();
    const float beforeInLevel = Record().PlayerData.CoinsInThisLevel;
    Tap("openChestButton");
    EXPECT_EQ(Record().PlayerData.ChestKeys, 0);

    // Chests 1, 5 and 9 use up the three picks. The second tap on 1 hits an open chest, and 2
    // comes too late.
    PickChests({1, 1, 5, 9, 2});
    EXPECT_EQ(ChestsShowing("Opened"), 3) << "neither an open chest nor a fourth pick counts";
    EXPECT_EQ(ChestsShowing("MissedSkin"), 1);
    EXPECT_EQ(ChestsShowing("Closed"), 0);
    // Has to be read before the extra round, which closes all nine chests again.
    const float firstRound = CoinsShown();

    TapAndWatch("openOneMoreButton");
    EXPECT_EQ(ChestsShowing("Closed"), 9);
    PickChests({1, 2, 3});
    EXPECT_EQ(Coins(), before + firstRound + CoinsShown());
    // Chest coins go to the balance but not to the tally of the level.
    EXPECT_EQ(Record().PlayerData.CoinsInThisLevel, beforeInLevel);
    EXPECT_FALSE(IsShown("openOneMoreButton"));
    Tap("nextButton2");
    GoOnToNextLevel();
}

TEST_F(Results, AnAdvertLetsThePlayerInForTheKeysHeld) {
    ReachChestRoom(1, "granted");
    TapAndWatch("rewardButton");
    EXPECT_THAT(TakeJournal(), Contains("openAd box_mfzs"));
    EXPECT_TRUE(IsShown("ChestsManager"));
    EXPECT_EQ(Record().PlayerData.ChestKeys, 0);
}

TEST_F(Results, RefusedAdvertsGiveNothingAndLeaveAWayOn) {
    ReachChestRoom(1, "refused");
    TapAndWatch("rewardButton");
    EXPECT_FALSE(IsShown("ChestsManager"));
    Tap("ChestRoomScreen/noThanksButton");

    // Read after the chest room has been left, so that only the refused multiplier could change
    // it.
    const float coins = Coins();
    TapAndWatch("WinScreen/getRewardButton");
    EXPECT_EQ(Coins(), coins);
    EXPECT_TRUE(IsShown("WinScreen/getRewardButton"));
    EXPECT_EQ(Record().PlayerData.ChestKeys, 1);
    GoOnToNextLevel();
}

TEST_F(Results, ARefusedExtraRoundLeavesTheChestsAsTheyWere) {
    ReachChestRoom(3, "refused");
    Tap("openChestButton");
    PickChests({1, 2, 3});
    const float coins = Coins();
    TapAndWatch("openOneMoreButton");
    // The offer goes away even when refused, and the fourth pick below still opens nothing.
    EXPECT_FALSE(IsShown("openOneMoreButton"));
    PickChests({4});
    EXPECT_EQ(ChestsShowing("Opened"), 3);
    EXPECT_EQ(Coins(), coins);
    Tap("nextButton2");
    GoOnToNextLevel();
}

TEST_F(Results, WithoutAdvertsTheKeysAreKeptAndThereIsAWayOn) {
    ReachChestRoom(3, "unavailable");
    EXPECT_FALSE(IsShown("openChestButton"));
    Tap("nextButton1");
    EXPECT_FALSE(IsShown("WinScreen/Multipliers"));
    EXPECT_EQ(FindObject("WinScreen/nextButton").GetTransform().LocalScale().x, 1);
    GoOnToNextLevel();
    EXPECT_EQ(Record().PlayerData.ChestKeys, 3);
}

TEST_F(Results, TheKeyRowCopesWithMoreKeysThanItHasIcons) {
    Start();
    Record().PlayerData.Keys = 4;
    WinLevel();
    // Gives the row time to finish growing before its scale is compared with exactly 1.
    RunFor(2);
    EXPECT_EQ(FindObject("KeyRow/Held").GetTransform().LocalScale().x, 1);
    EXPECT_TRUE(IsShown("KeyRow/Shine"));
}

TEST_F(Results, TheReviveCountdownStandsStillWithTimeAndThenDeclines) {
    Start();
    BeginPlay();
    Service<IGameMediator>().CreatureDied();
    RunFor(0.8f);
    Host::Time::SetScale(0);
    // Six seconds would outlast the whole countdown if it ignored the time scale.
    RunFor(6);
    EXPECT_EQ(TextOf("ReviveCounter/Seconds"), "5");
    Host::Time::SetScale(1);
    RunFor(4);
    EXPECT_EQ(TextOf("ReviveCounter/Seconds"), "1");
    // Scaled time since the death is now 0.8 + 4 + 0.3 = 5.1 seconds, just past the five of the
    // countdown.
    RunFor(0.3f);
    EXPECT_EQ(CurrentScreen(), "LooseScreen");
}

} // namespace
} // namespace Testing
