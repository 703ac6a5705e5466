/*
 * Plays the alternative flow through the playtest program: dying deep in a location, the offer to
 * keep the progress, the chest room and the change between flows on one save. The three death
 * tests share one path: NearlyDead builds the setup, DieAndBeOfferedToKeepTheProgress plays until
 * the offer is up, and each test then answers it in its own way. The recorded level tells whether
 * the progress was kept or lost.
 */
#include "scenarios/Play.h"

namespace {

using namespace Testing;
using namespace testing;

/// The fourth level of the second location. It has static shooters, which cannot be eaten from afar.
constexpr int LaterLevel = 11;
// Level 11 is the fourth of its location, so the location runs from 8.
constexpr int FirstOfItsLocation = 8;

/// This flow carries wounds from level to level, so the first hit is the last.
PlaytestSetup NearlyDead(const std::string& rewarded) {
    return {.record = RecordAt(LaterLevel, {{"Health", 1}}), .kit = "rewarded: " + rewarded, .flow = "alternative"};
}

// The record has already dropped from 11 to 8 while the offer is still open, so a revive has to
// put 11 back.
void DieAndBeOfferedToKeepTheProgress(Playtest& game) {
    BlunderToDeath(game);
    game.WaitForScreen("LoseProgressReviveScreen", 0);
    EXPECT_EQ(LevelOf(game), FirstOfItsLocation);
}

TEST(AlternativeRoad, AGrantedReviveKeepsTheProgress) {
    Playtest game(NearlyDead("granted"));
    DieAndBeOfferedToKeepTheProgress(game);
    game.Tap("LoseProgressReviveScreen/reviveButton");
    // More than the single point the creature began with, so the revive truly heals.
    EXPECT_GT(game.WaitUntil([](const Json& state) { return state["screen"] == "GameplayScreen"; })["health"], 1);
    EXPECT_EQ(LevelOf(game), LaterLevel);
    EXPECT_THAT(game.Journal(), AllOf(Contains("openAd revive"), Not(Contains(StartsWith("levelFail")))));
}

TEST(AlternativeRoad, ARefusedReviveLosesAndTheRetryBeginsTheLocationAgain) {
    Playtest game(NearlyDead("refused"));
    DieAndBeOfferedToKeepTheProgress(game);
    game.Tap("LoseProgressReviveScreen/reviveButton");
    game.Tap("LooseScreen/retryButton");
    EXPECT_EQ(WaitForFlow(game, "MainMenu")["scene"], "Gameplay2");
    EXPECT_EQ(LevelOf(game), FirstOfItsLocation);
}

// The report must name level 11 although the record says 8 by then. Unlike the default flow, this
// one sends no self_game event.
TEST(AlternativeRoad, AcceptingTheLossReportsTheLevelThatWasPlayed) {
    Playtest game(NearlyDead("unavailable"));
    DieAndBeOfferedToKeepTheProgress(game);
    game.Tap("LoseProgressReviveScreen/looseProgressButton");
    WaitForFlow(game, "MainMenu");
    EXPECT_EQ(LevelOf(game), FirstOfItsLocation);
    EXPECT_THAT(game.Journal(),
                AllOf(Contains(StartsWith("levelFail level_11 ")), Not(Contains(HasSubstr("self_game")))));
}

TEST(AlternativeRoad, TheThirdKeyOpensTheChestRoom) {
    // Two keys are in hand, and winning the level brings the third.
    Playtest game({.record = RecordAt(2, {{"ChestKeys", 2}}), .flow = "alternative"});
    EXPECT_EQ(game.Do("finish")["result"], "won");
    game.WaitForScreen("ChestRoomScreen");
}

TEST(AlternativeRoad, EachFlowPlaysOnFromTheOthersSave) {
    Playtest game;
    for (const std::string next : {"alternative", "live", "alternative"}) {
        SCOPED_TRACE(next);
        // Each round plays one level, so the record goes from 1 to 2, 3 and 4 as the flows take
        // turns.
        const int level = LevelOf(game);
        game.Do("campaign " + std::to_string(level));
        const Json coins = game.Record()["PlayerData"]["Coins"];
        game.Restart(next);
        EXPECT_EQ(LevelOf(game), level + 1);
        EXPECT_GE(game.Record()["PlayerData"]["Coins"], coins);
    }
}

} // namespace
