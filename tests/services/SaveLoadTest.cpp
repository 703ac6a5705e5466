/*
 * Checks what the save service writes, what it accepts when it reads, and how it behaves when the
 * disk or the file is bad. The tests put a save.json into the temporary folder or let a service
 * write one, then construct a new service, which reads the file as it is constructed. The last two
 * tests cover when saving is triggered and the arithmetic of coins.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "services/saving/OfflineService.h"
#include "services/saving/SaveLoadService.h"
#include "support/HostTest.h"

namespace {

using namespace Karvel::Scripts;
using Services::SaveLoad::SaveLoadService;
namespace fs = std::filesystem;

struct Saving : Testing::HostTest {
    // A file that does not exist reads as empty text.
    std::string TextOf(const fs::path& name) const {
        std::ifstream in(saveFolder.Path() / name);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path file = saveFolder.Path() / "save.json";
};

TEST_F(Saving, TheRecordComesBackWithoutWhatIsNotSaved) {
    SaveLoadService first;
    EXPECT_FALSE(first.ExistsSavedData());
    Data::PersistentData& record = first.PersistentData();
    record.PlayerData.AddCoins(120);
    record.PlayerData.AddKey();
    record.PlayerData.Health = 33.3f;
    record.ProgressData = {.Level = 12, .DamageMultiplier = 1.3f};
    record.SettingsData.IsMusicOn = false;
    Data::FindOrAdd(record.AttacksData.AttackDatas, {.Id = 4}).IsUnlocked = true;
    // The entry with Id 4 is found again rather than added twice, and the JSON below holds a
    // single entry with both changes.
    Data::FindOrAdd(record.AttacksData.AttackDatas, {.Id = 4}).ForceShowedCount = 2;
    first.Save();

    const auto json = nlohmann::json::parse(TextOf("save.json"));
    EXPECT_EQ(json["SKV"], "1.0.0");
    // Health is a float, and 33.3f widened to double is not 33.3. The equality holds because the
    // number is written in its short decimal form.
    EXPECT_EQ(json["SKPD"]["PlayerData"]["Health"], 33.3);
    EXPECT_EQ(json["SKPD"]["AttacksData"]["AttackDatas"],
              R"([{"Id": 4, "IsUnlocked": true, "IsEquipped": false, "ForceShowedCount": 2}])"_json);

    SaveLoadService second;
    EXPECT_TRUE(second.ExistsSavedData());
    // The multiplier is not carried over by a save, so the first record's 1.3 is set back to 1
    // before the two are compared.
    record.ProgressData.DamageMultiplier = 1;
    EXPECT_EQ(Host::SaveFile::ToJson(second.PersistentData()), Host::SaveFile::ToJson(record));
    EXPECT_EQ(second.PersistentData().PlayerData.Keys, 0);
    // AddCoins(120) raised this count in the first record too, yet the JSON of both records is
    // equal. The field is left out of the JSON, so it needs a check of its own.
    EXPECT_EQ(second.PersistentData().PlayerData.CoinsInThisLevel, 0);
}

TEST_F(Saving, MissingFieldsTakeTheirDefaultsAndWildOnesAreBroughtIntoRange) {
    // Covers an unknown key, a number beyond float, a negative amount, a null, a level too large
    // for 32 bits and a missing version. None of them costs the player the rest of the record.
    saveFolder.Write("save.json",
                     R"({"SKPD": {"Unknown": [1], "PlayerData": {"Coins": 1e999, "Gems": -5, "Health": null},
        "ProgressData": {"Level": 99999999999}, "UpgradesData": {"UpgradeDatas": [{"Id": 2, "Level": -3}]}}})");
    SaveLoadService service;
    const Data::PersistentData& record = service.PersistentData();
    EXPECT_EQ(record.PlayerData.Coins, std::numeric_limits<float>::max());
    EXPECT_EQ(record.PlayerData.Gems, 0);
    EXPECT_EQ(record.PlayerData.Health, 100);
    EXPECT_EQ(record.ProgressData.Level, Data::ProgressData::HighestLevel);
    EXPECT_EQ(record.ProgressData.LastShownBoostIndex, 3);
    EXPECT_EQ(record.UpgradesData.UpgradeDatas.at(0).Level, 1);

    saveFolder.Write("save.json", R"({"SKPD": {"ProgressData": {"Level": 0}}})");
    EXPECT_EQ(SaveLoadService().PersistentData().ProgressData.Level, 1);
}

TEST_F(Saving, EveryUnreadableFileIsKeptAsideAndNothingOfItIsUsed) {
    // The second text is valid JSON with 7 coins, but its level has the wrong type. The coins must
    // still come out as 0, since a record is taken whole or not at all. The numbered names show
    // that files set aside earlier are not overwritten.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"SKPD": {"PlayerData": {"Coi)", "save.json.unreadable"},
        {R"({"SKPD": {"PlayerData": {"Coins": 7}, "ProgressData": {"Level": "x"}}})", "save.json.unreadable-2"},
        {"[]", "save.json.unreadable-3"},
        {"", "save.json.unreadable-4"},
    };
    for (const auto& [text, aside] : cases) {
        saveFolder.Write("save.json", text);
        // The capture has to begin before the service is constructed, because that is when the
        // file is read and the complaint printed.
        testing::internal::CaptureStderr();
        SaveLoadService service;
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(aside));
        EXPECT_FALSE(service.ExistsSavedData());
        EXPECT_EQ(service.PersistentData().PlayerData.Coins, 0);
        service.Save();
        EXPECT_EQ(TextOf(aside), text);
    }
}

TEST_F(Saving, AFailedSaveIsReportedAndLeavesTheOldFileAndTheNextSaveLosesNothing) {
    const fs::path temporary = saveFolder.Path() / "save.json.tmp";
    // A full disk, and a folder where the file cannot even be made.
    const std::pair<std::string, std::function<void()>> cases[] = {
        {"full", [&temporary] { fs::create_symlink("/dev/full", temporary); }},
        {"blocked", [&temporary] { fs::create_directory(temporary); }},
    };
    for (const auto& [name, block] : cases) {
        SCOPED_TRACE(name);
        SaveLoadService service;
        service.Save();
        const std::string before = TextOf("save.json");
        block();
        service.PersistentData().PlayerData.AddCoins(5);
        service.Save();
        // This also claims the fault, which TearDown would otherwise count against the test.
        EXPECT_EQ(TakeFaults(), 1);
        EXPECT_EQ(TextOf("save.json"), before);

        fs::remove(temporary);
        service.Save();
        // The second round loads the 5 coins of the first and ends at 10, so the file is compared
        // with the live record and not with a fixed number.
        EXPECT_EQ(SaveLoadService().PersistentData().PlayerData.Coins, service.PersistentData().PlayerData.Coins);
        EXPECT_FALSE(fs::exists(temporary));
    }
}

TEST_F(Saving, EachTripToTheBackgroundSavesOnce) {
    Services::SaveLoad::AutoSaveLoadService service(
        Host::Object::Create("Watcher").Add<Services::Offline::OfflineService>());
    engine.SetFocus(true);
    EXPECT_FALSE(fs::exists(file));

    engine.SetFocus(false);
    EXPECT_TRUE(fs::exists(file));
    service.Delete();
    // Losing focus and then pausing is one trip to the background. The file was deleted in
    // between, so a second save would bring it back.
    engine.Pause();
    EXPECT_FALSE(fs::exists(file));

    engine.Resume();
    engine.SetFocus(true);
    // After a return to the foreground, a pause without a loss of focus must save as well.
    engine.Pause();
    EXPECT_TRUE(fs::exists(file));
}

TEST(PlayerData, APaymentStopsAtZeroAndChestCoinsDoNotCountForTheLevel) {
    Data::PlayerData player;
    Host::Owner listener;
    std::vector<std::pair<float, float>> heard;
    player.OnCoinsAdded.Add(&listener, [&heard](float total, float amount) { heard.emplace_back(total, amount); });
    player.AddCoins(10);
    player.AddChestCoins(20);
    EXPECT_EQ(player.CoinsInThisLevel, 10);
    // The total falls from 30 to 0 and the level's count from 10 to 0, but listeners hear the -50
    // that was asked for, not the 30 that was taken.
    player.AddCoins(-50);
    EXPECT_EQ(player.CoinsInThisLevel, 0);
    EXPECT_THAT(heard, testing::ElementsAre(testing::Pair(10, 10), testing::Pair(30, 20), testing::Pair(0, -50)));
}

} // namespace
