/*
 * Checks what the player can buy or activate: upgrades, skins, attacks and boosts. The tests load
 * the catalogue entry, put an exact amount of coins or gems into the record, act, and then compare
 * the record, the entry and the living creature. Exact amounts matter, because a remainder of 0 or
 * 1 shows which price was charged.
 */
#include "creature/CreatureTest.h"
#include "creature/boosts/Boosts.h"
#include "creature/boosts/BoostsManager.h"
#include "creature/catalogues/SkinSetting.h"
#include "creature/catalogues/Upgrade.h"
#include "host/render/Renderer.h"

namespace Testing {
namespace {

using CatalogueTest = CreatureTest;

TEST_F(CatalogueTest, AnUpgradeIsBoughtAtItsPriceUpToItsLastLevel) {
    Start();
    auto& upgrade = Load<Upgrade>("Upgrades/Range");
    int flips = 0;
    upgrade.AvailabilityChanged.Add(&engine, [&flips] { ++flips; });
    const float reach = Hero().GetCreatureAttackBehaviour().AttackColliderRadius();
    // Read before the purchase, since the price belongs to the current level.
    const auto price = static_cast<int>(upgrade.CurrentPrice());
    EXPECT_FLOAT_EQ(upgrade.CurrentValue(), 1);

    // One coin short, so the level must stay at 1 and the availability must not change.
    Record().PlayerData.AddCoins(price - 1);
    upgrade.IncrementLevel();
    EXPECT_EQ(upgrade.CurrentLevel(), 1);
    EXPECT_EQ(flips, 0);

    Record().PlayerData.AddCoins(1);
    upgrade.IncrementLevel();
    EXPECT_EQ(upgrade.CurrentLevel(), 2);
    EXPECT_EQ(Record().PlayerData.Coins, 0);
    // One change when the last coin makes the upgrade affordable, and another when the purchase
    // takes the coins away again.
    EXPECT_EQ(flips, 2);
    EXPECT_GT(Hero().GetCreatureAttackBehaviour().AttackColliderRadius(), reach);

    Record().PlayerData.AddCoins(1'000'000);
    // Far more steps than the table is meant to have: the level stops at the end, and there even a
    // million coins buy nothing.
    for (int i = 0; i < 100; ++i) {
        upgrade.IncrementLevelForFree();
    }
    EXPECT_EQ(upgrade.LevelPercentage(upgrade.CurrentLevel()), 1);
    EXPECT_FALSE(upgrade.CanBeBought());
}

// Level 999 lies beyond both tables, and the upgrade and the skin must come to rest on their last
// rows. The skin worn is given as 999 too, and the creature then wears the Shadow skin.
TEST_F(CatalogueTest, SavedLevelsBeyondATableAreBroughtBackToItsEnd) {
    Start({.record = R"({"UpgradesData": {"UpgradeDatas": [{"Id": 0, "Level": 999}]},
                         "SkinsData": {"SkinDatas": [{"Id": 0, "IsUnlocked": true, "UpgradeLevel": 999}]},
                         "PlayerData": {"CurrentSkinId": 999}})"});
    const auto& speed = Load<Upgrade>("Upgrades/Speed");
    EXPECT_EQ(speed.LevelPercentage(speed.CurrentLevel()), 1);
    const auto& skin = Load<SkinSetting>("SkinSettings/Shadow");
    EXPECT_GT(skin.CurrentUpgradeLevel().HealthAmount, 100);
    EXPECT_EQ(skin.NextUpgradeLevel(), nullptr);
    EXPECT_EQ(Hero().SphereModelTransform().GetObject().Find<Host::Renderer>()->SharedMaterial(),
              skin.SphereMaterial());
}

TEST_F(CatalogueTest, ABoughtSkinIsWornAtOnce) {
    Start();
    auto& skin = Load<SkinSetting>("SkinSettings/Rainbow");
    // Without coins Unlock does nothing, and a skin that is still locked cannot be equipped.
    skin.Unlock();
    skin.Equip();
    EXPECT_FALSE(skin.IsEquipped());

    Record().PlayerData.AddCoins(skin.Price());
    // With the exact price Unlock both pays and equips, with no call of Equip after it.
    skin.Unlock();
    EXPECT_EQ(Record().PlayerData.Coins, 0);
    EXPECT_EQ(Record().PlayerData.CurrentSkinId, skin.Id());
    EXPECT_EQ(Hero().SphereModelTransform().GetObject().Find<Host::Renderer>()->SharedMaterial(),
              skin.SphereMaterial());
    EXPECT_EQ(Hero().Legs()[1]->GetObject().Find<Host::Renderer>()->SharedMaterial(), skin.LegsMaterials()[1]);
}

TEST_F(CatalogueTest, ASkinUpgradeCostsTheRowReachedAndMakesTheAlternativeCreatureStronger) {
    Start({.flow = Karvel::Flow::Alternative});
    auto& skin = Load<SkinSetting>("SkinSettings/Shadow");
    const float speed = Hero().GetCreatureMovement().CalculateSpeed();

    skin.UpgradeForGems();
    // There are no gems, so this second call must be refused and the level number stays 2.
    skin.UpgradeForGems();
    EXPECT_EQ(skin.CurrentUpgradeLevelNumber(), 2) << "only the first upgrade is free";

    // The price is read from the row about to be reached. With one gem more than that, a remainder
    // of 1 proves that this row's price was charged.
    Record().PlayerData.AddGems(skin.NextUpgradeLevel()->Price + 1);
    skin.UpgradeForGems();
    EXPECT_EQ(Record().PlayerData.Gems, 1);
    EXPECT_EQ(HeroHealth().InitialHealth(), skin.CurrentUpgradeLevel().HealthAmount);
    EXPECT_GT(Hero().GetCreatureMovement().CalculateSpeed(), speed);
}

TEST_F(CatalogueTest, AnAttackNeedsCoinsAndLevelAndATrialNeverReachesTheRecord) {
    Start();
    auto& attack = Load<CreatureAttack>("CreatureAttacks/Bomb");
    const auto& rows = Record().AttacksData.AttackDatas;
    // A reference into the record's own list, so the checks below see changes to the record
    // without another search.
    const auto& row = *std::ranges::find(rows, attack.Id(), &Karvel::Scripts::Data::AttackData::Id);

    // A trial makes the attack usable while its row in the record stays locked. It is ended here,
    // so that the next IsUnlocked speaks of a real purchase.
    attack.UnlockForTryUse();
    EXPECT_TRUE(attack.IsUnlocked());
    EXPECT_FALSE(row.IsUnlocked);
    attack.LockForTryUse();

    // The coins suffice but the level does not. The refused attempt must keep the coins, since the
    // next one pays with them.
    Record().PlayerData.AddCoins(static_cast<int>(attack.Price()));
    attack.Unlock();
    EXPECT_FALSE(attack.IsUnlocked());

    Record().ProgressData.Level = attack.LevelRequired();
    attack.Unlock();
    EXPECT_TRUE(row.IsUnlocked);
    EXPECT_EQ(Record().PlayerData.Coins, 0);
}

TEST_F(CatalogueTest, ABoostRunsDownOnlyInPlayAndCarriesIntoTheNextLevel) {
    Play();
    auto& boost = Load<SpeedBoost>("Boosts/Speed");
    const float speed = Hero().GetCreatureMovement().CalculateSpeed();
    boost.Activate();
    RunFor(2);

    Host::Scenes::Load("Gameplay", Host::LoadSceneMode::Single);
    // Play has not begun in the new level, so neither this wait nor the two seconds after it may
    // use up the boost. Just the two seconds played before the load are gone.
    WaitForNextLevel();
    RunFor(2);
    EXPECT_NEAR(boost.TimeLeft(), boost.Duration() - 2, 0.1);
    EXPECT_FLOAT_EQ(Hero().GetCreatureMovement().CalculateSpeed(), speed * 1.5f);

    // Ticking by the whole duration ends the boost at once, and the speed must fall back to its
    // earlier value.
    Service<BoostsManager>().TickBoosts(boost.Duration());
    EXPECT_FALSE(Service<BoostsManager>().ExistsActivatedBoost());
    EXPECT_FLOAT_EQ(Hero().GetCreatureMovement().CalculateSpeed(), speed);
}

} // namespace
} // namespace Testing
