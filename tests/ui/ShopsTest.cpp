/*
 * Checks the places where coins or an advert buy something, and the tutorials that lead the player
 * to them. Shopper builds the saved state: a purse, a level and a kit that settles how adverts
 * turn out. The tests tap through the real screens, then compare the loaded assets, the balance
 * and the journal. AdvertOffers runs each of its tests twice, once with adverts granted and once
 * with them refused, so its expectations are written in terms of GetParam().
 */
#include <fmt/format.h>

#include "creature/attacks/CreatureAttack.h"
#include "creature/boosts/BoostsManager.h"
#include "creature/catalogues/SkinSetting.h"
#include "creature/catalogues/Upgrade.h"
#include "host/widgets/Button.h"
#include "host/widgets/WidgetQueries.h"
#include "ui/ScreenTest.h"

namespace Testing {
namespace {

using namespace Karvel::Scripts::Game::Player;
using Host::Resources::Load;
using testing::Contains;

/// Level 4 with the first attack bought: no tutorial stands in the way, and a boost is on offer.
GameSetup Shopper(int coins, std::string kit = "{}", int level = 4) {
    // Id 1 is saved as unlocked and equipped. The kit is taken by value and moved into the setup.
    return {.record = fmt::format(R"({{"PlayerData": {{"Coins": {}}},
                "AttacksData": {{"AttackDatas": [{{"Id": 1, "IsUnlocked": true, "IsEquipped": true}}]}}}})",
                                  coins),
            .level = level,
            .kit = std::move(kit)};
}

using Shops = ScreenTest;

TEST_F(Shops, CoinsBuyAnUpgradeAnAttackAndASkin) {
    Start(Shopper(5000, "rewarded: unavailable", 8));
    const Upgrade& speed = *Load<Upgrade>("Upgrades/Speed");
    const CreatureAttack& bomb = *Load<CreatureAttack>("CreatureAttacks/Bomb");
    const SkinSetting& frost = *Load<SkinSetting>("SkinSettings/Frost");
    // Worked out before the first purchase, because the price of an upgrade is the current one and
    // may differ once its level has risen.
    const float left = 5000 - speed.CurrentPrice() - bomb.Price() - static_cast<float>(frost.Price());

    Tap("Upgrades/Speed/button");
    EXPECT_EQ(TextOf("Upgrades/Speed/Level"), "等级 2");

    EXPECT_TRUE(IsShown("ShopButton/Badge"));
    Tap("ShopButton/button");
    EXPECT_FALSE(IsShown("ShopButton/Badge"));
    // Throw stays padlocked after the tap, and the final balance shows that trying it cost
    // nothing.
    Tap("ShopView/Throw/button");
    EXPECT_TRUE(IsShown("ShopView/Throw/Padlock"));
    Tap("ShopView/Bomb/button");
    EXPECT_TRUE(bomb.IsUnlocked());
    Tap("ShopView/backButton");

    Tap("SkinsShopButton/button");
    Tap("SkinsShopScreen/Frost/button");
    EXPECT_TRUE(frost.IsEquipped());
    // Shadow is tapped in between so that the second tap on Frost is a separate request; neither
    // may change the balance.
    Tap("SkinsShopScreen/Shadow/button");
    Tap("SkinsShopScreen/Frost/button");
    EXPECT_TRUE(frost.IsEquipped()) << "an owned skin is put on again for nothing";
    Tap("SkinsShopScreen/backButton");

    EXPECT_EQ(Coins(), left);
    // Order does not matter and other entries may stand between these, but each one listed has to
    // be there.
    EXPECT_THAT(TakeJournal(), testing::IsSupersetOf(std::vector<std::string>{
                                   "event self_upgrade Speed=2", "event self_character attack=Bomb", "openAd game_fail",
                                   "haptic SoftImpact"}));
    Tap("playButton");
    WaitFor(Karvel::FlowState::Gameplay);
}

class AdvertOffers : public ScreenTest, public testing::WithParamInterface<bool> {
protected:
    void StartPenniless(int level) { Start(Shopper(0, GetParam() ? "rewarded: granted" : "rewarded: refused", level)); }
};

// The empty first argument leaves out the prefix, and the lambda names the runs Granted and
// Refused instead of numbering them.
INSTANTIATE_TEST_SUITE_P(, AdvertOffers, testing::Bool(),
                         [](const auto& test) { return test.param ? "Granted" : "Refused"; });

TEST_P(AdvertOffers, TheShopsGiveTheirWaresOnlyForAGrantedAdvert) {
    StartPenniless(8);

    TapAndWatch("Upgrades/Range/button");
    EXPECT_EQ(Load<Upgrade>("Upgrades/Range")->CurrentLevel(), GetParam() ? 2 : 1);
    // Expected in both runs, and with the old level 1 even where the upgrade has gone up to 2.
    EXPECT_THAT(TakeJournal(), Contains("event self_upgrade Range=1")) << "reported before the advert has ended";

    Tap("ShopButton/button");
    TapAndWatch("ShopView/Bomb/adsButton");
    EXPECT_EQ(Load<CreatureAttack>("CreatureAttacks/Bomb")->IsUnlocked(), GetParam());
    Tap("ShopView/backButton");

    Tap("SkinsShopButton/button");
    // Checked before the advert, while the skin is still unowned and the purse is empty.
    EXPECT_EQ(FindObject("SkinsShopScreen/Gold/Price").Find<Host::Text>()->GetColor(), (Host::Color{1, 0, 0, 1}))
        << "a skin out of reach is priced in red";
    TapAndWatch("SkinsShopScreen/Gold/button");
    EXPECT_EQ(Load<SkinSetting>("SkinSettings/Gold")->IsEquipped(), GetParam());
    EXPECT_EQ(Coins(), 0);
}

TEST_P(AdvertOffers, ABoostIsOfferedOnceAndItsPanelLeavesAfterPlayHasBegun) {
    StartPenniless(4);
    const auto offers = FindObject("MainBoostDisplay").Children();
    // The boost on offer is taken from the record, as the test does not choose it. The ASSERT
    // keeps the index within the list before it is used.
    const int index = Record().ProgressData.LastShownBoostIndex;
    ASSERT_LT(index, std::ssize(offers));

    TapAndWatch(offers[index]->Name() + "/button");
    EXPECT_EQ(Service<BoostsManager>().ExistsActivatedBoost(), GetParam());
    // The offer is gone after a refusal too, so a player gets one try at it.
    EXPECT_FALSE(offers[index]->ActiveSelf());

    BeginPlay();
    RunFor(8);
    EXPECT_FALSE(IsShown("MainBoostDisplay"));
}

TEST_P(AdvertOffers, TheFlyingCoinsComeBackAfterBeingTaken) {
    StartPenniless(8);
    BeginPlay();
    RunFor(3);

    TapAndWatch("FlyingMoneyButton/button");
    // Both sides are booleans: granted needs at least 3000 coins, refused needs fewer.
    EXPECT_EQ(Coins() >= 3000, GetParam());
    EXPECT_EQ(Record().PlayerData.CoinsInThisLevel, 0);
    EXPECT_FALSE(IsShown("FlyingMoneyButton"));
    // Waits for the button to return by itself, then makes sure that it can be tapped again and is
    // not merely visible.
    ASSERT_TRUE(RunUntil([] { return IsShown("FlyingMoneyButton"); }));
    EXPECT_TRUE(FindObject("FlyingMoneyButton/button").Find<Host::Button>()->Interactable());
}

TEST_F(Shops, WithoutAdvertsNothingIsOfferedForOne) {
    Start(Shopper(0, "rewarded: unavailable", 8));
    RunFor(1);
    // With no coins and no adverts there is no way to pay, so the button is dead and has no free
    // label.
    EXPECT_FALSE(FindObject("Upgrades/Speed/button").Find<Host::Button>()->Interactable());
    EXPECT_FALSE(IsShown("Upgrades/Speed/Free"));
    EXPECT_FALSE(IsShown("SpeedBoost") || IsShown("ArmorBoost") || IsShown("HugeSizeBoost"));
    Tap("ShopButton/button");
    EXPECT_TRUE(IsShown("ShopView/Bomb/Price"));
    EXPECT_FALSE(IsShown("ShopView/Bomb/adsButton"));
    Tap("ShopView/backButton");
    RunFor(1);
    BeginPlay();
    EXPECT_FALSE(IsShown("FlyingMoneyButton"));
}

TEST_F(Shops, AnAdvertGrantedAtOnceStillReportsTheLevelBeforeIt) {
    Start(Shopper(0, "{queries: {IsPingCe: true}}", 8));
    // Drops what the start has written, so that the entry found below comes from this tap.
    TakeJournal();
    // A plain Tap is enough, as this kit grants the advert without a wait. The level is already 2
    // when it is checked, while the report still has to say 1.
    Tap("Upgrades/Range/button");
    EXPECT_EQ(Load<Upgrade>("Upgrades/Range")->CurrentLevel(), 2);
    EXPECT_THAT(TakeJournal(), Contains("event self_upgrade Range=1"));
}

using Tutorials = ScreenTest;

TEST_F(Tutorials, TheShopPaysForTheFirstAttackAndOpensOnlyOnceItIsBought) {
    Start({.record = R"({"PlayerData": {"Coins": 30}})", .level = 3, .kit = "rewarded: unavailable"});
    RunFor(1);
    EXPECT_TRUE(IsShown("ShopView/Hand"));
    // The way out has to be closed to taps until the attack is bought; the same button is tapped
    // further down.
    EXPECT_THAT(Host::Widgets::ReachableButtons(),
                testing::Not(Contains(FindObject("ShopView/backButton").Find<Host::Button>())));

    Tap("ShopView/Bump/button");
    // The player came with 30 and ends with 50, so the shop gives 20 more than the attack costs.
    EXPECT_EQ(Coins(), 50);
    EXPECT_FALSE(IsShown("ShopView/Hand"));
    Tap("ShopView/backButton");
    Tap("playButton");
    WaitFor(Karvel::FlowState::Gameplay);
}

TEST_F(Tutorials, TheBonusMessageComesOnceAndATapClosesIt) {
    Start(Shopper(0, "{}", 5));
    Tap("PushBonusTutorial/backButton");
    EXPECT_TRUE(Record().TutorialProgressData.PushBonusTutorialShowed);
    RunFor(1);
    WinLevel();

    // A retry plays level 5 again, the level that brought the message, so its absence afterwards
    // is due to the saved flag.
    Tap("PushBonusWinLooseScreen/retryButton");
    WaitForNextLevel();
    RunFor(1);
    EXPECT_EQ(Record().ProgressData.Level, 5);
    EXPECT_FALSE(IsShown("PushBonusTutorial"));
}

TEST_F(Tutorials, RaisingTheArmorClosesItsOverlayAndFreesInputEvenWhileItFadesIn) {
    Start(Shopper(0, "{}", 6));
    // Goes on as soon as the overlay is visible, which catches it while it is still fading in.
    ASSERT_TRUE(RunUntil([] { return IsShown("ArmorTutorial"); }));
    // Raises the level directly, not through a button, so the overlay has to react to the upgrade
    // itself.
    Load<Upgrade>("Upgrades/Armor")->IncrementLevelForFree();
    RunFor(1);
    EXPECT_FALSE(IsShown("ArmorTutorial"));
    EXPECT_FALSE(IsShown("ShopView/Root")) << "no attack comes on sale beneath the lesson";

    // Reaching play proves that the overlay no longer holds back input.
    Tap("playButton");
    WaitFor(Karvel::FlowState::Gameplay);
}

TEST_F(Tutorials, TheSteeringHintComesForAnIdlePlayerAndGoesAtTheFirstMove) {
    Start();
    Tap("playButton");
    // No steering in these seconds: idleness is what brings the hint up.
    RunFor(3);
    EXPECT_EQ(FindObject("TutorialInfinity").GetTransform().LocalScale().x, 1);
    Steer({0, 1});
    RunFor(0.5f);
    EXPECT_FALSE(IsShown("TutorialInfinity"));
}

} // namespace
} // namespace Testing
