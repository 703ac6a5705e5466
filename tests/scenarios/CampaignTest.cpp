/*
 * Plays long stretches of the campaign by command and checks that the content is sound, that every
 * tried advert outcome leaves a way on, and that runs can be repeated. "campaign N" plays through
 * level N, so the record must then stand at N + 1. Random input from the monkey command serves
 * both the repeatability and the endurance test.
 */
#include <fmt/format.h>

#include "support/Playtest.h"

namespace {

using Testing::Json;
using Testing::Playtest;

// Doubled braces are literal ones in fmt, so level 5 gives {"ProgressData": {"Level": 5}}.
std::string AtLevel(int level) {
    return fmt::format(R"({{"ProgressData": {{"Level": {}}}}})", level);
}

TEST(CampaignTest, TheContentHasNoProblems) {
    Playtest game;
    // Try returns the answer even when a command fails, so a mismatch prints the problems
    // themselves.
    EXPECT_EQ(game.Try("check")["problems"], Json::array());
}

TEST(CampaignTest, TheLiveFlowCanBePlayedThroughEveryLocationWithoutAdverts) {
    Playtest game({.kit = "rewarded: unavailable"});
    game.Do("campaign 45");
    EXPECT_EQ(game.Record()["ProgressData"]["Level"], 46);
}

TEST(CampaignTest, TheFirstLocationLeavesAWayOnWhetherAdvertsAreWatchedOrRefused) {
    for (const char* kit : {"rewarded: granted", "{rewarded: refused, fill: true}"}) {
        SCOPED_TRACE(kit);
        Playtest game({.kit = kit});
        game.Do("campaign 16");
        EXPECT_EQ(game.Record()["ProgressData"]["Level"], 17);
    }
}

TEST(CampaignTest, TheAlternativeFlowCanBePlayedThroughEveryLocationWithOrWithoutAdverts) {
    for (const std::string rewarded : {"granted", "unavailable"}) {
        SCOPED_TRACE(rewarded);
        Playtest game({.kit = "rewarded: " + rewarded, .flow = "alternative"});
        game.Do("campaign 20");
        EXPECT_EQ(game.State()["scene"], "Gameplay2");
        EXPECT_EQ(game.Record()["ProgressData"]["Level"], 21);
    }
}

TEST(CampaignTest, EveryShareOfDamageOnTheBonusRunLeavesAWayToItsEndWithNoUpgrades) {
    for (const int level : {5, 14, 20}) {
        SCOPED_TRACE(level);
        // The record holds nothing but the level, so the creature runs without upgrades.
        Playtest game({.record = AtLevel(level)});
        const Json run = game.Do("finish");
        EXPECT_EQ(run["block"], "Levels/Gold/push_bonus");
        EXPECT_EQ(run["result"], "won");
    }
}

TEST(CampaignTest, TheSameSeedAndScriptGiveTheSameRunEvenIfPicturesAreTaken) {
    const Testing::TemporaryFolder folder;
    const auto play = [&folder](int seed, bool takesPictures) {
        Playtest game({.record = AtLevel(4), .seed = seed});
        if (takesPictures) {
            game.Do("shot " + (folder.Path() / "shot.png").string());
        }
        // A braced list is evaluated from left to right, so the campaign comes before the monkey,
        // and the state and journal are read last. The answer to the shot is left out, as it is
        // not part of the run.
        return Json{game.Do("campaign 6"), game.Do("monkey 20"), game.State(), game.Journal()};
    };
    const Json first = play(7, false);
    EXPECT_EQ(play(7, true), first);
    // A different seed must show a difference; otherwise the equality above would prove little.
    EXPECT_NE(play(8, false), first);
}

TEST(CampaignTest, AMonkeyCausesNoFaultAndIsNeverTrapped) {
    const Testing::PlaytestSetup setups[]{
        {AtLevel(6), "fill: true"},
        {AtLevel(15), "rewarded: refused"},
        {AtLevel(4), "rewarded: unavailable", "alternative"},
    };
    for (const auto& setup : setups) {
        SCOPED_TRACE(setup.kit);
        Playtest game(setup);
        // Resuming after each burst has to get play going again from wherever the monkey ended up.
        for (int round = 0; round < 4; ++round) {
            game.Do("monkey 25");
            game.Do("resume");
        }
    }
}

} // namespace
