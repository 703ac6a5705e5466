/*
 * Checks rules that depend on the level number: difficulty, sound, music and objects that switch
 * on or off. The game is started but no level is entered. Tests write the level straight into the
 * record and then call a service or spawn a component, which reads it. Sounds are checked through
 * the journal, and TakeJournal empties it, so each call covers what was played since the one
 * before.
 */
#include <fmt/format.h>

#include "creature/catalogues/Upgrade.h"
#include "host/audio/AudioMixer.h"
#include "services/runtime/IAssetsProvider.h"
#include "services/saving/ISaveLoadService.h"
#include "support/GameTest.h"
#include "world/audio/AudioSettingsChanger.h"
#include "world/audio/ISfxPlayer.h"
#include "world/difficulty/DifficultyService.h"

namespace Karvel::Scripts::Game::World {

namespace {

using testing::Contains;
using testing::StartsWith;

class LevelRulesTest : public Testing::GameTest {
protected:
    LevelRulesTest() { Start(); }
};

TEST_F(LevelRulesTest, DamageFollowsWinsAndLossesWithinItsLimits) {
    struct Step {
        int level;
        bool isWon;
        float multiplier;
    };
    auto& difficulty = Service<IDifficultyService>();
    // The steps are one chain, since each starts from the multiplier the last one left. Level 7
    // makes 1.1 into 1.21, level 8 would make 1.331 but is held at 1.25. From level 41 a win
    // multiplies by 1.25, up to limits of 3, 5 and 6.5. The losses at level 9 first come down to
    // that level's limit of 1.25, then halve: 0.15625 would become 0.078 and stops at 0.1.
    for (const Step& step :
         {Step{4, true, 1},  {6, true, 1.1f},     {7, true, 1.21f},     {8, true, 1.25f},       {10, false, 1.25f},
          {11, true, 1.5f},  {41, true, 1.875f},  {42, true, 2.34375f}, {43, true, 2.9296875f}, {44, true, 3},
          {47, true, 3.75f}, {48, true, 4.6875f}, {49, true, 5},        {77, true, 6.25f},      {78, true, 6.5f},
          {9, false, 1.25f}, {9, false, 0.625f},  {9, false, 0.3125f},  {9, false, 0.15625f},   {9, false, 0.1f}}) {
        Record().ProgressData.Level = step.level;
        step.isWon ? difficulty.IncreaseDifficulty() : difficulty.DecreaseDifficulty();
        EXPECT_NEAR(Record().ProgressData.DamageMultiplier, step.multiplier, 0.0001f) << "level " << step.level;
    }
}

TEST_F(LevelRulesTest, SightGrowsOnlyAfterARowsLevel) {
    auto& difficulty = Service<IDifficultyService>();
    Record().ProgressData.Level = 10;
    // At level 10 both values come back as they were given.
    EXPECT_EQ(difficulty.CalculateVisionAngle(200), 200);
    EXPECT_EQ(difficulty.CalculateVisionRange(10), 10);

    Record().ProgressData.Level = 46;
    EXPECT_EQ(difficulty.CalculateVisionAngle(200), 115);
    // The range may be off by 1 either way, so 13 to 15 passes.
    EXPECT_NEAR(difficulty.CalculateVisionRange(10), 14, 1);
}

TEST_F(LevelRulesTest, TablesThatWereNeverLoadedChangeNothingAndSaySo) {
    std::vector<std::string> lines;
    Host::Log::SetEnabled(true);
    Host::Log::Redirect([&lines](Host::Log::Level, std::string_view line) { lines.emplace_back(line); });
    // A second service beside the game's own. It shares the save record but has not been through
    // Initialize.
    DifficultyService unloaded(Service<ISaveLoadService>(), Service<IAssetsProvider>());
    Record().ProgressData.Level = 46;
    EXPECT_EQ(unloaded.CalculateVisionAngle(200), 200);
    EXPECT_EQ(unloaded.CalculateVisionRange(10), 10);
    unloaded.IncreaseDifficulty();
    unloaded.DecreaseDifficulty();
    // The first handler refers to the local lines, so it is replaced before they go out of scope.
    Host::Log::Redirect([](auto, auto) {});
    EXPECT_EQ(Record().ProgressData.DamageMultiplier, 1);
    // Four calls, four lines: each one reports for itself, and none changes the multiplier.
    EXPECT_THAT(lines,
                testing::AllOf(testing::SizeIs(4), testing::Each("DifficultyService is used before Initialize")));
}

TEST_F(LevelRulesTest, MenusOnlyClickAndVolleysAreThinned) {
    auto& player = Service<ISfxPlayer>();
    // Takes the music from the start out of the journal, so that the next check sees just the two
    // sounds played here.
    EXPECT_THAT(TakeJournal(), Contains(StartsWith("sound Laboratory")));
    player.Play(AudioClipType::CollectFinish, 1);
    player.Play(AudioClipType::ButtonClick, 1);
    // Outside gameplay the CollectFinish sound is dropped and the click is heard.
    EXPECT_THAT(TakeJournal(), testing::ElementsAre(StartsWith("sound ButtonClick")));

    player.SetIsInGameplay(true);
    // Shots 4 frames apart come too close together, so two of the four are left out.
    for (int shot = 0; shot < 4; ++shot) {
        player.Play(AudioClipType::GunShot, 1);
        RunFrames(4);
    }
    EXPECT_THAT(TakeJournal(), Contains(StartsWith("sound GunShot")).Times(2));

    Record().SettingsData.IsMusicOn = false;
    Find<AudioSettingsChanger>().UpdateAudioVolumes();
    const auto* mixer = Host::Resources::Load<Host::AudioMixer>("Audio/Mixer");
    // Turning the music off lowers its own channel and leaves the effects where they were.
    EXPECT_EQ(mixer->GetFloat("MusicVolume"), -80);
    EXPECT_EQ(mixer->GetFloat("SFXVolume"), 10);
}

TEST_F(LevelRulesTest, ThreePiecesOfMusicTakeTurnsOfFiveLevelsAndTheBonusRunHasItsOwn) {
    // A fourth piece is never played.
    constexpr auto picker = R"(
AudioSource: {group: Music}
BackgroundMusicPicker:
  audioSource: .
  pushBonusAudioClip: Audio/Music/Bonus
  locationClips: [Audio/Music/Laboratory, Audio/Music/Office, Audio/Music/Vault, Audio/Music/Bonus]
)";
    // The level divided by 5 picks the piece, and after three pieces it starts again: 6 gives the
    // second, 13 the third, 15 and 19 the first. Level 14 would also give the third, but it is a
    // bonus run. A level below zero gets the first piece.
    for (const auto& [level, piece] : {std::pair{4, "Laboratory"},
                                       {6, "Office"},
                                       {13, "Vault"},
                                       {14, "Bonus"},
                                       {15, "Laboratory"},
                                       {19, "Laboratory"},
                                       {-7, "Laboratory"}}) {
        Record().ProgressData.Level = level;
        // Clears the journal, so that a piece from an earlier round cannot satisfy the check.
        TakeJournal();
        Spawn(picker);
        EXPECT_THAT(TakeJournal(), Contains(StartsWith(fmt::format("sound {} ", piece)))) << "level " << level;
    }
}

TEST_F(LevelRulesTest, SwitchesGoByLevelAndCohort) {
    Record().ProgressData.Level = 5;
    // The limits themselves do not hide: at level 5, hiding after 5 and hiding before 5 both leave
    // the object active. One step further, at 4 or 6, it is hidden.
    for (const auto& [yaml, staysActive] : {std::pair{"HideAfterLevel: {levelToHideAfter: 5}", true},
                                            {"HideAfterLevel: {levelToHideAfter: 4}", false},
                                            {"HideBeforeLevel: {levelToHideBefore: 5}", true},
                                            {"HideBeforeLevel: {levelToHideBefore: 6}", false},
                                            {"ActivateOnlyForCohort: {cohort: ninja}", false},
                                            {"DeactivateForCohorts: {cohorts: [ninja]}", true},
                                            {"DeactivateForCohorts: {cohorts: [ninja, '']}", false}}) {
        EXPECT_EQ(Spawn(yaml).ActiveSelf(), staysActive) << yaml;
    }

    const float price = Host::Resources::Load<Player::Upgrade>("Upgrades/Speed")->CurrentPrice();
    // Meant for level 4 while the record says 5, so no coins are given.
    Spawn("AssureMoneyForUpgrade: {upgrade: Upgrades/Speed, levelToAssureAt: 4}");
    EXPECT_EQ(Record().PlayerData.Coins, 0);
    Spawn("AssureMoneyForUpgrade: {upgrade: Upgrades/Speed, levelToAssureAt: 5}");
    // At the matching level the player with no coins gets the price and 10 more.
    EXPECT_NEAR(Record().PlayerData.Coins, price + 10, 0.5f);
}

} // namespace

} // namespace Karvel::Scripts::Game::World
