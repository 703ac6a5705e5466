/*
 * Plays the default flow as a player would meet it: winning, multiplying the reward, dying with
 * and without an advert, and finding the progress again after the game is closed, killed or given
 * a broken save. The tests steer the playtest program with commands and taps, then compare its
 * state, journal and record. Deaths are brought about by BlunderToDeath on a level that can kill
 * from a distance. The save tests differ in how the game ends, since that decides when the file is
 * written.
 */
#include "scenarios/Play.h"

namespace {

using namespace Testing;
using namespace testing;

/// It has static shooters, which cannot be eaten from afar.
constexpr int DeadlyLevel = 9;

double CoinsOf(Playtest& game) {
    return game.Record()["PlayerData"]["Coins"];
}

/// Every foot stands within a few steps of the creature.
void ExpectFeetAround(const Json& state) {
    // Only the first and third coordinates are compared, so height does not count: a foot 3 across
    // and 4 ahead is 5 away and passes. An empty list passes too, so callers first assert that
    // there are feet.
    constexpr double Reach = 6;
    for (const Json& foot : state["feet"]) {
        EXPECT_LT(std::hypot(foot[0].get<double>() - state["position"][0].get<double>(),
                             foot[2].get<double>() - state["position"][2].get<double>()),
                  Reach);
    }
}

TEST(MainRoad, ANewcomerWinsLevelOneAndFindsLevelTwoAndTheCoinsAfterARestart) {
    Playtest game;
    game.Tap("MainMenuScreen/playButton");
    EXPECT_EQ(game.Do("finish")["result"], "won");
    game.WaitForScreen("WinScreen");
    // The matcher type is spelled out because the list mixes plain strings with StartsWith. Other
    // entries and any order are allowed.
    EXPECT_THAT(game.Journal(), IsSupersetOf<Matcher<std::string>>(
                                    {"event app_loading_show", "levelStart level_1", StartsWith("levelFinish level_1 "),
                                     "event self_game level=level_1 complete=1 buffs=0"}));
    game.Tap("WinScreen/nextButton");
    EXPECT_EQ(WaitForFlow(game, "MainMenu")["block"], "Levels/Location_1/Loc_1_Level_Tutorial_2");
    const double coins = CoinsOf(game);
    EXPECT_GE(coins, 75);
    // Nothing is on disk yet, so what the restarted game knows must have been written as the old
    // one closed.
    EXPECT_FALSE(std::filesystem::exists(game.SaveFile()));

    game.Restart();
    EXPECT_TRUE(game.Shows("关卡 2"));
    EXPECT_EQ(CoinsOf(game), coins);
}

TEST(MainRoad, OnlyAWatchedAdvertMultipliesTheReward) {
    for (const std::string rewarded : {"granted", "refused"}) {
        SCOPED_TRACE(rewarded);
        Playtest game({.kit = "rewarded: " + rewarded});
        game.Do("finish");
        game.WaitForScreen("WinScreen");
        // The game started without coins, so the whole purse is the reward and the quotient below
        // is the multiplier itself: 80 coins may become 160, 240 or 400.
        const double reward = CoinsOf(game);
        game.Tap("WinScreen/getRewardButton");
        // Gives the added coins time to arrive, and in the refused case time to show that none do.
        game.Wait(4);
        EXPECT_THAT(game.Journal(), Contains("openAd double_mfzs"));
        if (rewarded == "granted") {
            EXPECT_THAT(CoinsOf(game) / reward, AnyOf(2, 3, 5));
        } else {
            EXPECT_EQ(CoinsOf(game), reward);
        }
        game.Tap("WinScreen/nextButton");
        WaitForFlow(game, "MainMenu");
        EXPECT_EQ(LevelOf(game), 2);
    }
}

// The revive must leave no trace of a loss: the flow is back in Gameplay, time runs at full speed
// and no levelFail was reported.
TEST(MainRoad, AGrantedAdvertRevivesTheCreatureInTheSameLevel) {
    Playtest game({.record = RecordAt(DeadlyLevel)});
    BlunderToDeath(game);
    game.Tap("ReviveScreen/reviveButton");
    game.WaitForScreen("GameplayScreen");
    const Json state = game.State();
    EXPECT_EQ(state["flowState"], "Gameplay");
    EXPECT_EQ(state["timeScale"], 1);
    EXPECT_GT(state["health"], 0);
    EXPECT_THAT(game.Journal(), AllOf(Contains("event ad_video_ready ad_pos=level_fail_mfzs"),
                                      Contains("openAd level_fail_mfzs"), Not(Contains(StartsWith("levelFail")))));

    game.Do("drag 0 -1");
    // The creature is sent backwards and must get more than 1 behind the place of its revival, so
    // a body that merely stands there does not pass.
    game.WaitUntil([&state](const Json& now) { return now["position"][2] < state["position"][2].get<double>() - 1; });
    const Json walking = game.State();
    ASSERT_FALSE(walking["feet"].empty()) << "it walks on its legs again";
    ExpectFeetAround(walking);
}

TEST(MainRoad, TheFirstGuardAheadIsEatenAndReportedUntilTheLegsStandAgain) {
    Playtest game;
    game.Do("resume");
    game.Do("drag 0 1");
    // The attack is awaited twice, first its beginning and then its end, because the feet are
    // judged only once the creature stands on them again.
    const Json leaping = game.WaitUntil([](const Json& state) { return state["attacking"] == true; }, 10);
    EXPECT_EQ(leaping["flowState"], "Gameplay");
    const Json standing = game.WaitUntil([](const Json& state) { return state["attacking"] == false; }, 5);
    ASSERT_FALSE(standing["feet"].empty()) << "the legs are back";
    ExpectFeetAround(standing);
}

// A refused advert is first offered and tapped, then leads to the loss; an unavailable one is
// never offered, so the losing screen follows the death directly. Either way the retry stays on
// level 9.
TEST(MainRoad, WithoutAnAdvertADeathLosesAndTheLevelIsTriedAgain) {
    for (const std::string rewarded : {"refused", "unavailable"}) {
        SCOPED_TRACE(rewarded);
        Playtest game({.record = RecordAt(DeadlyLevel), .kit = "rewarded: " + rewarded});
        BlunderToDeath(game);
        if (rewarded == "refused") {
            game.Tap("ReviveScreen/reviveButton");
        }
        game.WaitForScreen("LooseScreen", 1);
        EXPECT_EQ(game.State()["timeScale"], 1);
        // Kept in a variable because two checks look at the same reading.
        const auto journal = game.Journal();
        EXPECT_THAT(journal, Contains("openAd level_fail_mfzs").Times(rewarded == "refused" ? 1 : 0));
        EXPECT_THAT(journal, AllOf(Contains(StartsWith("levelFail level_9 ")),
                                   Contains("event self_game level=level_9 complete=0 buffs=0")));

        game.Tap("LooseScreen/retryButton");
        EXPECT_GT(WaitForFlow(game, "MainMenu")["health"], 0);
        EXPECT_EQ(LevelOf(game), DeadlyLevel);
    }
}

TEST(MainRoad, ProgressReachesTheFileOnGoingToTheBackground) {
    Playtest game;
    game.Do("finish");
    game.Tap("WinScreen/nextButton");
    WaitForFlow(game, "MainMenu");
    // Going to the background must write the save by itself, since the killed game gets no chance
    // to do so on its way out.
    game.Do("background");
    game.KillAndRestart();
    EXPECT_EQ(LevelOf(game), 2);
}

TEST(MainRoad, AnUnreadableSaveIsKeptAndTheGameStartsAfresh) {
    // The two closing braces are missing, so the text does not parse. The 9 is not rescued from
    // it: play begins at level 1, the old text is kept under another name, and the game still
    // exits with 0.
    Playtest game({.record = R"({"ProgressData": {"Level": 9)"});
    EXPECT_EQ(LevelOf(game), 1);
    EXPECT_EQ(game.Close(), 0);
    EXPECT_THAT(game.Errors(), HasSubstr("save.json.unreadable"));
    EXPECT_TRUE(std::filesystem::exists(game.SaveFile().string() + ".unreadable"));
}

} // namespace
