/*
 * Plays the alternative flow through its screens: the armory and its cards, the skin upgrades, the
 * stories and the chest hint. A test starts the game from a JSON record, taps widgets by path,
 * lets time run and then checks what is shown and what the record holds. Later visits are made by
 * writing a level into that record and loading the scene again, so a test can tell what lasts from
 * what comes once. Armory items and attacks are reached as loaded resources, which lets a test
 * switch a card on without buying it.
 */
#include <fmt/format.h>

#include "creature/attacks/CreatureAttack.h"
#include "creature/body/Creature.h"
#include "creature/catalogues/SkinSetting.h"
#include "creature/health/CreatureDeath.h"
#include "creature/health/Health.h"
#include "host/widgets/CanvasGroup.h"
#include "ui/ScreenTest.h"
#include "ui/armory/ArmoryCardButton.h"
#include "ui/armory/ArmoryItem.h"
#include "ui/armory/ArmoryLevels.h"
#include "ui/screens/IUIManager.h"
#include "ui/screens/MainMenuScreen.h"
#include "ui/skins/SkinsShopScreen.h"
#include "world/levels/ILocationInfoHolder.h"
#include "world/levels/LocationSettings.h"

namespace {

using namespace Karvel::Scripts;
using Game::Player::Creature;
using NewGame::ArmorySystem::ArmoryItem;

// Long enough for the dealt cards to stop rolling. One second is too short, as the first tutorial
// test shows.
constexpr float RevealTime = 2.5f;

class AlternativeScreens : public Testing::ScreenTest {
protected:
    /// With these the attack shop does not open by itself.
    static constexpr std::string_view OwnedAttacks =
        R"("AttacksData": {"AttackDatas": [{"Id": 1, "IsUnlocked": true}, {"Id": 2, "IsUnlocked": true}, {"Id": 3, "IsUnlocked": true}]})";
    static constexpr std::string_view SeenEverything = R"(
        "StoryProgressData": {"StoryDatas": [{"Id": 1, "WasShowed": true}, {"Id": 2, "WasShowed": true}]},
        "SkinsData": {"SkinDatas": [{"Id": 0, "IsUnlocked": true, "UpgradeLevel": 1}]},
        "TutorialProgressData": {"MorphTutorialShowed": true})";

    // The members are further entries of the record, without outer braces. The comma is added only
    // when there are some, because the JSON would not parse with one before the closing brace.
    void StartAt(int level, std::string_view members = "", std::string kit = "{}") {
        Start({fmt::format("{{{}{}{}}}", OwnedAttacks, members.empty() ? "" : ",", members), level,
               Karvel::Flow::Alternative, std::move(kit)});
    }

    // Tutorials and stories that would cover the menu or pay out coins count as seen, so a test
    // begins with the plain armory and no coins.
    void StartAsVeteran(int level, std::string kit = "{}") { StartAt(level, SeenEverything, std::move(kit)); }

    void GoToLevel(int level) {
        // The level has to be in the record before the scene loads, because the new scene starts
        // from it. The same level may be given again to make a second visit.
        Record().ProgressData.Level = level;
        Host::Scenes::Load("Gameplay2", Host::LoadSceneMode::Single);
        WaitForNextLevel();
    }

    void OpenArmory() {
        Tap("MainMenuScreen/playButton");
        RunFor(RevealTime);
    }

    static ArmoryItem& Item(std::string_view name) {
        return *Host::Resources::Load<ArmoryItem>(fmt::format("Armory/{}", name));
    }

    static Game::Player::CreatureAttack& Attack(std::string_view name) {
        return *Host::Resources::Load<Game::Player::CreatureAttack>(fmt::format("CreatureAttacks/{}", name));
    }

    // Lists the cards in the order of the row, hidden ones included, so an index here plus one is
    // the number in a path such as "Card1". A card without an item counts as "none".
    static std::vector<std::string> Dealt() {
        std::vector<std::string> names;
        FindObject("Cards").ForEachInChildren<NewGame::NewUI::ArmoryUI::ArmoryCardButton>(
            [&](const auto& card) { names.emplace_back(card.Item() ? card.Item()->Name() : "none"); });
        return names;
    }
};

TEST_F(AlternativeScreens, TheDisguiseTutorialPaysForTheFirstCardAndAllowsNothingElse) {
    StartAt(4);
    Tap("MainMenuScreen/playButton");
    RunFor(1);
    EXPECT_EQ(Coins(), 310);
    EXPECT_FALSE(IsShown("Card1/coinsButton")) << "the cards are still rolling";
    // Tap throws when the widget cannot be touched. This is how the test proves that the rolling
    // cards and the way out are blocked.
    EXPECT_ANY_THROW(Tap("Card1/mainButton"));
    EXPECT_ANY_THROW(Tap("ArmoryScreen/continueButton"));
    EXPECT_TRUE(IsShown("MorphHand"));
    EXPECT_FALSE(IsShown("MorphBehaviour"));

    // The gift of 310 less the 10 that remain makes the price 300. The purchase is also what marks
    // the tutorial as shown.
    Tap("Card1/coinsButton");
    EXPECT_EQ(Coins(), 10);
    EXPECT_TRUE(IsShown("MorphBehaviour"));
    EXPECT_TRUE(Record().TutorialProgressData.MorphTutorialShowed);

    Tap("Card2/mainButton");
    EXPECT_FALSE(IsShown("Card2/emptyFrame")) << "ten coins buy nothing";
    TapAndWatch("Card3/freeButton");
    EXPECT_TRUE(IsShown("Card3/emptyFrame"));
    // The adverts add 1000, then 2000, then 2000 to the 10 coins left over.
    for (const float coins : {1010.0f, 3010.0f, 5010.0f}) {
        TapAndWatch("FreeCoinsButton/button");
        EXPECT_EQ(Coins(), coins);
    }
    Tap("ArmoryScreen/continueButton");
    WaitFor(Karvel::FlowState::Gameplay);
}

TEST_F(AlternativeScreens, TheDisguiseTutorialPaysAtEveryVisitUntilTheCardIsBought) {
    StartAt(4);
    // Leaving without buying keeps the coins, and the next visit pays 310 again: 310, then 620.
    for (const float gifts : {310.0f, 620.0f}) {
        OpenArmory();
        RunFor(1);
        EXPECT_EQ(Coins(), gifts);
        EXPECT_TRUE(IsShown("MorphHand"));
        GoToLevel(4);
    }
    OpenArmory();
    Tap("Card1/coinsButton");
    GoToLevel(4);
    OpenArmory();
    // The third visit paid 310 more, which made 930, and the card took 300. This fourth visit adds
    // nothing, so 630 remain.
    EXPECT_EQ(Coins(), 630);
    EXPECT_FALSE(IsShown("MorphHand"));
}

TEST_F(AlternativeScreens, ACardThatNothingIsLeftForIsHidden) {
    // Armor, disguise and the extra life are still on, the creature is unhurt, and its attacks have been shown off.
    StartAt(11,
            R"("ArmoryItemsData": {"ArmoryItemDatas": [{"Id": 1, "IsActivated": true}, {"Id": 2, "IsActivated": true},
                                                          {"Id": 4, "IsActivated": true}]},
                   "SkinsData": {"SkinDatas": [{"Id": 0, "IsUnlocked": true, "UpgradeLevel": 1}]})");
    // The count is set on the running record before the armory opens, since the cards are dealt on
    // opening.
    for (auto& attack : Record().AttacksData.AttackDatas) {
        attack.ForceShowedCount = 1;
    }
    OpenArmory();
    EXPECT_THAT(Dealt(), testing::ElementsAre(testing::AnyOf("Bump", "Bomb", "Electrocute"),
                                              testing::StartsWith("Size"), "none"));
    // The second card still has an item and can be bought, so only the card with "none"
    // disappears.
    EXPECT_TRUE(IsShown("Card2/coinsButton"));
    EXPECT_FALSE(IsShown("Card3"));
}

TEST_F(AlternativeScreens, ABonusLevelIsNoArmoryLevelEvenIfItIsListed) {
    // The items are not set up on a bonus level, so the armory must not open there.
    struct SecondLevel final : Game::World::ILocationInfoHolder {
        Game::World::LocationInfo GetCurrentLocationInfo() const override { return {2, 1, 15}; }
        const Game::World::LocationSettings& GetCurrentLocationSettings(bool) const override { return location; }
        const Game::World::LocationSettings& GetNextLocationSettings() const override { return location; }
        bool IsBonusLevel() const override { return isBonus; }
        bool IsLevelBeforeBonus() const override { return false; }
        bool IsBossLevel() const override { return false; }

        const Game::World::LocationSettings& location =
            *Host::Resources::Load<Game::World::LocationSettings>("Locations/Alternative/Location_1");
        bool isBonus = false;
    } holder;
    // The test rests on level 2 heading the list. If the location's settings change, this stops it
    // here and not at a puzzling index below.
    ASSERT_EQ(holder.location.ArmoryLevelNumbers().front(), 2);
    EXPECT_EQ(NewGame::NewUtilities::ArmoryVisitIndex(holder), 0);
    // The flag is the one thing that differs between the two calls, so the missing index can come
    // from nothing else.
    holder.isBonus = true;
    EXPECT_EQ(NewGame::NewUtilities::ArmoryVisitIndex(holder), std::nullopt);
}

TEST_F(AlternativeScreens, ARefusedAdvertLeavesTheArmoryAsItWas) {
    StartAsVeteran(4, "rewarded: refused");
    OpenArmory();
    // Empties the journal, so that the adverts found at the end were asked for by the two taps
    // below.
    TakeJournal();
    TapAndWatch("Card3/mainButton");
    TapAndWatch("FreeCoinsButton/button");
    // The card is still on offer and no coins came, although both adverts were requested.
    EXPECT_TRUE(IsShown("Card3/freeButton"));
    EXPECT_EQ(Coins(), 0);
    EXPECT_THAT(TakeJournal(), testing::IsSupersetOf({"openAd armory_card_for_free", "openAd armory_free_coins"}));
}

TEST_F(AlternativeScreens, TheDealPutsWhatMustBeOfferedFirstAndOneAttackAfterIt) {
    StartAsVeteran(6);
    // The damage comes before the deal, because Health is dealt only to a creature that has
    // something to heal.
    Find<Creature>().GetHealth().TakeDamage(60);
    OpenArmory();
    EXPECT_THAT(Dealt(), testing::ElementsAre("Morph", "Health", testing::AnyOf("Bump", "Bomb", "Electrocute")));
    EXPECT_TRUE(IsShown("Card3/coinsButton")) << "every second visit has no card for an advert";
}

TEST_F(AlternativeScreens, TheArmoryShowsTheBarWithWhatACardAddsAndHidesItLater) {
    StartAsVeteran(4);
    const auto& bar = *FindObject("Creature/HealthBar/Plate").Find<Host::CanvasGroup>();
    EXPECT_EQ(bar.Alpha(), 0);

    OpenArmory();
    EXPECT_EQ(bar.Alpha(), 1);
    EXPECT_FALSE(IsShown("Creature/HealthBar/Sizes"));
    const std::vector<std::string> dealt = Dealt();
    const auto armor = std::ranges::find(dealt, "Armor");
    ASSERT_NE(armor, dealt.end()) << testing::PrintToString(dealt);
    // The deal varies, so the test finds where Armor lies and taps that card. At index 1 it is
    // Card2. The coins cover its price wherever it is not offered for an advert.
    Record().PlayerData.AddChestCoins(5000);
    // The third card may be offered for an advert.
    Tap(fmt::format("Card{}/mainButton", armor - dealt.begin() + 1));
    // The purchase holds the game paused for a while. The times below are meant to count from the
    // moment it goes on.
    ASSERT_TRUE(RunUntil([this] { return !engine.IsPaused(); }));
    RunFor(0.5f);
    EXPECT_EQ(bar.Alpha(), 1);
    EXPECT_TRUE(IsShown("Creature/HealthBar/Sizes"));
    RunFor(3);
    EXPECT_EQ(bar.Alpha(), 0);
}

TEST_F(AlternativeScreens, ALocationBeginsWithOneCardOnly) {
    StartAsVeteran(8);
    OpenArmory();
    Record().PlayerData.AddChestCoins(5000);
    Tap("Card1/mainButton");
    // The continue button is not tapped: buying the single card has to lead into play by itself.
    WaitFor(Karvel::FlowState::Gameplay, 0.1f);
}

TEST_F(AlternativeScreens, CardsLastThroughTheirLocationAndNoLonger) {
    StartAsVeteran(4);
    // The settings are compared by address and never read through these pointers, so they can be
    // kept while scenes are loaded anew.
    const auto* ordinarySize = &Find<Creature>().CurrentSettings();
    for (const auto name : {"Armor", "Morph", "SizeSmall", "SizeBig", "Bump", "InstantRevive"}) {
        Item(name).Activate();
    }
    const auto* bigSize = &Find<Creature>().CurrentSettings();
    EXPECT_NE(bigSize, ordinarySize);
    // The two sizes exclude each other. SizeBig was switched on later and has put SizeSmall out.
    EXPECT_FALSE(Item("SizeSmall").IsActivated());

    GoToLevel(5);
    EXPECT_FALSE(IsShown("MainMenuScreen/playButton")) << "a bonus level has no armory";
    // Taken on the bonus level, so the next check measures what one further level start adds,
    // whatever the armor was before.
    const float armor = Record().PlayerData.Armor;

    GoToLevel(7);
    // An armor card that is still on gives another 25 as the next level of its location begins.
    EXPECT_EQ(Record().PlayerData.Armor, armor + 25);
    EXPECT_TRUE(IsShown("MorphBehaviour"));
    EXPECT_EQ(&Find<Creature>().CurrentSettings(), bigSize);
    EXPECT_TRUE(Attack("Bump").IsEquipped());
    // Bump has taken the place of Decimate, which returns once the location is over and Bump has
    // been put off.
    EXPECT_FALSE(Attack("Decimate").IsEquipped());
    EXPECT_FALSE(Item("Decimate").CanBeOffered()) << "no attack is offered before a boss";
    EXPECT_TRUE(Find<Creature>().GetCreatureDeath().ShouldInstantRevive());

    // Level 8 begins a new location, so each effect checked at level 7 must now be gone.
    GoToLevel(8);
    EXPECT_EQ(Record().PlayerData.Armor, 0);
    EXPECT_FALSE(IsShown("MorphBehaviour"));
    EXPECT_EQ(&Find<Creature>().CurrentSettings(), ordinarySize);
    EXPECT_FALSE(Attack("Bump").IsEquipped());
    EXPECT_TRUE(Attack("Decimate").IsEquipped());
    EXPECT_FALSE(Find<Creature>().GetCreatureDeath().ShouldInstantRevive());
}

TEST_F(AlternativeScreens, TheExtraLifeIsUsedUpByOneDeathAndTheHealByOneSip) {
    StartAsVeteran(9);
    auto& health = Find<Creature>().GetHealth();
    OpenArmory();
    Tap("ArmoryScreen/continueButton");
    WaitFor(Karvel::FlowState::Gameplay);
    health.TakeDamage(60);
    const float hurt = health.CurrentHealth();
    Item("Health").Activate();
    // The heal is half of the initial health: with 100 it would be 50. The item switches itself
    // off at once.
    EXPECT_EQ(health.CurrentHealth(), hurt + health.InitialHealth() / 2);
    EXPECT_FALSE(Item("Health").IsActivated());

    Item("InstantRevive").Activate();
    health.TakeDamage(10000);
    // Both conditions are awaited together: the creature must live again and the item must be
    // spent. Either alone could hold at a moment when the revival is not finished.
    ASSERT_TRUE(RunUntil([&] { return !health.IsDead() && !Item("InstantRevive").IsActivated(); }));
    EXPECT_EQ(CurrentScreen(), "GameplayScreen");

    RunFor(5);
    health.TakeDamage(10000);
    // With the extra life spent, the same blow now ends in the revive screen.
    EXPECT_TRUE(RunUntil([] { return CurrentScreen() == "LoseProgressReviveScreen"; }));
    EXPECT_FALSE(IsShown("Joystick"));
}

TEST_F(AlternativeScreens, TheUpgradeTutorialInterruptsTheStoryAndBothComeOnce) {
    StartAt(8);
    Tap("SkinUpgradeShopScreen/upgradeButton");
    EXPECT_EQ(TextOf("Stats/Life/Value"), "120 HP");
    EXPECT_EQ(TextOf("Stats/Speed/Value"), "104 %");
    // The first upgrade has used up the gems. The tutorial allows no way back yet, and the button
    // stays inactive until the advert brings 50.
    EXPECT_FALSE(IsShown("SkinUpgradeShopScreen/backButton"));
    EXPECT_TRUE(IsShown("upgradeButton/Inactive"));

    TapAndWatch("FreeGemsButton/button");
    EXPECT_EQ(Record().PlayerData.Gems, 50);
    EXPECT_THAT(TakeJournal(), testing::Contains("openAd upgrade_shop_free_gems"));
    EXPECT_FALSE(IsShown("upgradeButton/Inactive"));
    Tap("SkinUpgradeShopScreen/upgradeButton");
    EXPECT_EQ(TextOf("Stats/Level"), "Level 3");
    Tap("SkinUpgradeShopScreen/backButton");

    // The story waits behind the shop and can be continued once the shop is closed.
    Tap("TowerStory/continueButton");
    RunFor(1);
    EXPECT_FALSE(IsShown("TowerStory/storyImage"));

    GoToLevel(8);
    RunFor(2);
    EXPECT_EQ(CurrentScreen(), "MainMenuScreen");
    EXPECT_FALSE(IsShown("TowerStory/storyImage"));
    EXPECT_TRUE(IsShown("SkinUpgradeShopButton/Badge"));
    // Opening the armory taps the play button, which proves that neither tutorial nor story lies
    // over the menu on this second visit.
    OpenArmory();
}

TEST_F(AlternativeScreens, AFullyUpgradedSkinShowsItsMaximumAndBuysNothing) {
    // The skin is one upgrade short of its maximum, and there are plenty of gems. A refused
    // upgrade is therefore not explained by a lack of them.
    StartAt(9, R"("PlayerData": {"Gems": 10000},
                  "SkinsData": {"SkinDatas": [{"Id": 0, "IsUnlocked": true, "UpgradeLevel": 5}]})");
    const auto& skin = *Host::Resources::Load<Game::Player::SkinSetting>("SkinSettings/Shadow");
    Tap("SkinUpgradeShopButton/button");
    Tap("SkinUpgradeShopScreen/upgradeButton");
    ASSERT_TRUE(skin.IsMaxUpgraded());
    // Read after the last paid upgrade, so that any later change means the full skin has taken
    // payment.
    const float gems = Record().PlayerData.Gems;
    const auto expectMaxed = [this, gems](std::string_view when) {
        EXPECT_TRUE(IsShown("upgradeButton/Max")) << when;
        EXPECT_FALSE(IsShown("upgradeButton/Price")) << when;
        EXPECT_FALSE(IsShown("upgradeButton/Inactive")) << when;
        Tap("SkinUpgradeShopScreen/upgradeButton");
        EXPECT_EQ(Record().PlayerData.Gems, gems) << when;
    };
    expectMaxed("after the last upgrade");
    GoToLevel(9);
    Tap("SkinUpgradeShopButton/button");
    expectMaxed("on the next visit");
}

TEST_F(AlternativeScreens, EachStoryComesOnceAtItsOwnLevel) {
    const std::pair<int, std::string_view> stories[]{{1, "EscapeStory"}, {8, "TowerStory"}, {14, "VaultStory"}};
    // The skin data stands for an upgrade already made. Without it the upgrade tutorial would come
    // before the story of level 8.
    StartAt(1, R"("SkinsData": {"SkinDatas": [{"Id": 0, "IsUnlocked": true, "UpgradeLevel": 1}]})");
    for (const auto& [level, story] : stories) {
        SCOPED_TRACE(story);
        // The game has just started at level 1. Loading it again would already be the second
        // visit, on which the story stays away.
        if (level != 1) {
            GoToLevel(level);
        }
        RunFor(1);
        for (const auto& [otherLevel, other] : stories) {
            EXPECT_EQ(IsShown(fmt::format("{}/storyImage", other)), other == story) << other;
        }
        Tap(fmt::format("{}/continueButton", story));
        RunFor(1);
        EXPECT_FALSE(IsShown(fmt::format("{}/storyImage", story)));

        // A second load of the same level must not bring the story back.
        GoToLevel(level);
        RunFor(1);
        EXPECT_FALSE(IsShown(fmt::format("{}/storyImage", story)));
    }
}

TEST_F(AlternativeScreens, AStoryLeftAsItFadesOutIsGoneWhenTheMenuComesBack) {
    StartAt(1, R"("SkinsData": {"SkinDatas": [{"Id": 0, "IsUnlocked": true, "UpgradeLevel": 1}]})");
    RunFor(1);
    Tap("EscapeStory/continueButton");
    auto& screens = Service<UI::IUIManager>();
    screens.ShowScreen<UI::SkinsShopScreen>();
    // Short enough to leave the menu while the story's picture is still fading. The check below
    // stops the test if that situation was not reached.
    RunFor(0.3f);
    ASSERT_FALSE(IsShown("MainMenuScreen")) << "the menu has gone before the picture has faded";
    screens.ShowScreen<UI::MainMenuScreen>();
    RunFor(1);
    EXPECT_FALSE(IsShown("EscapeStory/storyImage"));
}

TEST_F(AlternativeScreens, TheChestHintComesUntilItHasBeenFollowed) {
    StartAt(3, R"("PlayerData": {"ChestKeys": 3})");
    WinLevel();
    ASSERT_TRUE(RunUntil([] { return IsShown("ChestHand"); }));
    Tap("KeysCountView/openChestButton");

    GoToLevel(3);
    // The keys are set again so that the chest can be opened a second time. The hint then has the
    // same cause as before, and only its having been followed can keep it away.
    Record().PlayerData.ChestKeys = 3;
    WinLevel();
    RunFor(2);
    // The button must be there, or the missing hand would prove nothing.
    EXPECT_TRUE(IsShown("KeysCountView/openChestButton"));
    EXPECT_FALSE(IsShown("ChestHand"));
}

} // namespace
