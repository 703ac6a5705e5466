/*
 * Plays built levels from start to win or loss and checks the things met on the way: doors, coins,
 * lasers, windows and crates. Play starts the game with a given setup and enters the level, and
 * PlayBonus does so with a prepared save. Tests then move the creature by Teleport or Steer, let
 * time run and read the player's record or the objects. Steering stays on until it is set again,
 * so a later wait still walks the creature.
 */
#include <fmt/format.h>

#include "creature/body/Creature.h"
#include "creature/body/CreatureSettings.h"
#include "creature/health/Health.h"
#include "flow/IGameMediator.h"
#include "host/physics/RigidBody.h"
#include "support/GameTest.h"
#include "world/elements/BreakableWindow.h"
#include "world/finish/FinishDoor.h"
#include "world/finish/ILevelProgressionHolder.h"
#include "world/pickups/Coin.h"
#include "world/pickups/ICollectiblesFactory.h"
#include "world/pickups/Key.h"

namespace Karvel::Scripts::Game::World {

namespace {

using Host::Vec3;

class LevelPlayTest : public Testing::GameTest {
protected:
    void Play(const Testing::GameSetup& setup = {}) {
        Start(setup);
        BeginPlay();
        RunFor(0.6f); // The screen takes no touch while it slides in.
    }

    /// As a player who has the tutorials behind them.
    void PlayBonus(int level, int health) {
        // Format text, so each brace of the JSON is doubled and the single pair takes the health.
        constexpr auto record =
            R"({{"PlayerData": {{"Health": {}}}, "TutorialProgressData": {{"PushBonusTutorialShowed": true}},
                                    "AttacksData": {{"AttackDatas": [{{"Id": 1, "IsUnlocked": true}}]}}}})";
        Play({.record = fmt::format(record, health), .level = level});
    }

    static Host::Transform& Body() { return Find<Player::Creature>().GetTransform(); }
    static float Health() { return Find<Player::Health>().CurrentHealth(); }
    // Keeps the creature's own height and takes x and z from the target, so it is not put into the
    // floor.
    static void Teleport(const Vec3& to) { Body().SetPosition(Host::WithY(to, Body().Position().y)); }
};

TEST_F(LevelPlayTest, TheDoorHoldsUntilTheKeyIsFoundAndThenLeadsToTheWin) {
    Play();
    int refusals = 0;
    // The handler holds a reference to the local counter, which is then read after the walk.
    Service<IGameMediator>().OnTryEnterFinishLockedDoor.Add(&engine, [&refusals] { ++refusals; });
    const Vec3 door = Find<FinishDoor>().GetTransform().Position();

    Teleport(door + Host::Back * 4.0f);
    Steer({0, 1});
    RunFor(3);
    EXPECT_LT(Body().Position().z, door.z);
    // The creature pushes against the door until the 3 are over, yet the refusal is reported once.
    EXPECT_EQ(refusals, 1);
    EXPECT_NEAR(Service<ILevelProgressionHolder>().LevelDistanceProgress(), 1, 0.1f);

    // The key is made at the creature's feet. Steering is still forward, so it picks the key up
    // and walks on through the door without another command.
    Service<ICollectiblesFactory>().CreateKey(Host::Flat(Body().Position()), Host::Identity,
                                              FindObject("LevelBuilder").GetTransform());
    WaitFor(FlowState::Won);
    EXPECT_EQ(Record().PlayerData.Keys, 1);
    EXPECT_EQ(Record().PlayerData.ChestKeys, 1);
}

TEST_F(LevelPlayTest, ALockShutsItsDoorOnlyUntilTheKeysAreThere) {
    Play();
    struct Lock {
        int keysAtStart;
        bool madeKinematic;
        bool shutAtStart;
    };
    // With no key the leaf is made kinematic, which is what shut means here. With a key it stays
    // as its own settings say: free in the second case, kinematic in the third until another key
    // is added.
    for (const auto& [keysAtStart, madeKinematic, shutAtStart] :
         {Lock{0, false, true}, Lock{1, false, false}, Lock{1, true, true}}) {
        SCOPED_TRACE(testing::Message() << keysAtStart << " keys, made kinematic: " << madeKinematic);
        Record().PlayerData.Keys = keysAtStart;
        const auto& body = *Spawn(fmt::format("{{include: Elements/DoorLeaf, position: [0, 0, -30], "
                                              "RigidBody: {{kinematic: {}}}}}",
                                              madeKinematic))
                                .Find<Host::RigidBody>();
        EXPECT_EQ(body.IsKinematic(), shutAtStart);
        // Adding a key must free the leaf at once, without a frame in between.
        Record().PlayerData.AddKey();
        EXPECT_FALSE(body.IsKinematic());
    }
}

TEST_F(LevelPlayTest, NoClimbingOrPushingTakesTheCreatureOutOfTheLevel) {
    Play();
    // Beside tall furniture at an outer wall, in a room's corner, on a wall that meets one, and at the start's far end.
    for (const auto& [from, direction] : {std::pair<Vec3, Host::Vec2>{{-4, 0, 34}, {-1, 0}},
                                          {{4, 0, 26}, {1, -0.6f}},
                                          {{3, 0, 11}, {0.7f, 0.7f}},
                                          {{0, 0, -5}, {0, -1}},
                                          {{-3, 0, 41}, {-0.7f, 0.7f}}}) {
        Teleport(from);
        Steer(direction);
        for (int frame = 0; frame < 180; ++frame) {
            RunFrames(1);
            // Checked on each frame, so that a brief slip through a wall counts even if the
            // creature is pushed back in.
            ASSERT_LT(std::abs(Body().Position().x), 7.5f);
            ASSERT_GT(Body().Position().z, -10.5f);
        }
    }
}

TEST_F(LevelPlayTest, ADroppedCoinPaysOnlyAfterLandingAndFlyingAndThenGoesBackToThePool) {
    Play();
    Teleport({0, 0, -4});
    Coin& coin = Service<ICollectiblesFactory>().CreateCoin({0, 0, -4});
    coin.PlaySpawnAnimation();
    // The creature stands where the coin was made, but touching it during the spawn animation pays
    // nothing.
    RunFor(0.75f);
    EXPECT_EQ(Record().PlayerData.Coins, 0);

    RunFor(0.1f);
    // Puts the creature on the spot where the coin has landed. After 0.1 it has still not paid,
    // because it must fly to the creature first.
    Teleport(coin.GetTransform().Position());
    RunFor(0.1f);
    EXPECT_EQ(Record().PlayerData.Coins, 0);
    RunFor(1);
    EXPECT_EQ(Record().PlayerData.Coins, 2);
    EXPECT_FALSE(coin.GetObject().ActiveSelf());
    // The same address shows that the coin is handed out again and not made anew.
    EXPECT_EQ(&Service<ICollectiblesFactory>().CreateCoin({0, 0, 0}), &coin);
}

TEST_F(LevelPlayTest, ALaserHurtsOnceASecond) {
    Play();
    const float health = Health();
    // The beam lies at the creature's own z, so the first hit comes at once.
    Spawn(fmt::format("{{include: Elements/Laser, position: [0, 0, {}], with: {{damage: 10}}}}", Body().Position().z));
    RunFor(0.9f);
    const float hit = health - Health();
    EXPECT_GT(hit, 0);
    RunFor(0.9f);
    // After 1.8 in all there have been two hits, at about 0 and 1. A laser that hurt on each frame
    // would take far more.
    EXPECT_NEAR(health - Health(), 2 * hit, 0.001f);
}

TEST_F(LevelPlayTest, AWindowIgnoresWhatWasThereAtFirstAndTakesLinkedOnesWithIt) {
    Play();
    Teleport({0, 0, -4});
    // First stands on the creature, the other two far off. Linked names First and First names
    // Last, so the links can be told apart by direction.
    const auto windows = Spawn(R"(
children:
  First: {include: Elements/Window, position: [0, 0, -4], children: {Pane: {BreakableWindow: {closeWindow: Last/Pane}}}}
  Linked: {include: Elements/Window, position: [30, 0, 0], children: {Pane: {BreakableWindow: {closeWindow: First/Pane}}}}
  Last: {include: Elements/Window, position: [40, 0, 0]}
)")
                             .FindAllInChildren<BreakableWindow>();
    const auto standing = [&windows] {
        return std::array{windows[0]->IsActiveAndEnabled(), windows[1]->IsActiveAndEnabled(),
                          windows[2]->IsActiveAndEnabled()};
    };
    // A creature that was inside the window from the beginning does not break it, however long it
    // stays.
    RunFor(1.5f);
    EXPECT_THAT(standing(), testing::Each(true));

    // It leaves the window and walks back in from z -1, which is a new touch.
    Teleport({0, 0, -1});
    Steer({0, -1});
    RunFor(1);
    // Linked breaks because it names First. Last stands, although First names it: a link works for
    // the window that holds it.
    EXPECT_THAT(standing(), testing::ElementsAre(false, false, true));
}

TEST_F(LevelPlayTest, AFallingCrateKnocksOnce) {
    Play();
    // Dropped awake and tilted from height 2, it lands on an edge and rocks, which gives several
    // contacts for one sound.
    Spawn("{include: Furniture/Crate, position: [3, 2, 0], rotation: [20, 0, 30], RigidBody: {asleep: false}}");
    RunFor(1.3f);
    EXPECT_THAT(TakeJournal(), testing::Contains(testing::StartsWith("sound DecorHit 0.6")).Times(1));
}

TEST_F(LevelPlayTest, TheInvisibleFloorFollowsTheCreaturesSize) {
    Play();
    const auto& creature = Find<Player::Creature>();
    const Host::Transform& floor = Spawn("Floor: {}").GetTransform();
    const float lowHeight = floor.Position().y;
    EXPECT_EQ(lowHeight, creature.CurrentSettings().LegsStartHeight());

    Find<Player::Health>().TopUpHp();
    RunFor(1);
    // Without this the next line would also pass if the creature had not grown at all.
    EXPECT_GT(floor.Position().y, lowHeight);
    EXPECT_EQ(floor.Position().y, creature.CurrentSettings().LegsStartHeight());
}

TEST_F(LevelPlayTest, AFullGrownCreatureCrossesTheBridge) {
    PlayBonus(5, 400);
    const int crowd = Service<ILevelProgressionHolder>().AttackablesCountInLevel();
    Steer({0, 1});
    WaitFor(FlowState::Won, 30);
    // The creature starts with 400, so the run must have cost it more than 100.
    EXPECT_LT(Health(), 300);
    EXPECT_LT(Service<ILevelProgressionHolder>().AttackablesCountInLevel(), crowd / 2);
}

// One way to lose the bonus run. The name becomes part of the test's name, so it has to be unique
// and made of letters and digits.
struct Downfall {
    const char* name;
    Host::Vec2 steering;
    bool falls;
};

class BonusRunLostTest : public LevelPlayTest, public testing::WithParamInterface<Downfall> {};

TEST_P(BonusRunLostTest, EndsWithoutARevive) {
    PlayBonus(14, 100);
    Steer(GetParam().steering);
    WaitFor(FlowState::Lost, 30);
    // Time for a revive to happen, if one were offered: the health must still be 0 after it.
    RunFor(2);
    EXPECT_EQ(Health(), 0);
    // Tells the two kinds of loss apart: below -5 the creature has fallen, otherwise its health
    // ran out on the way.
    EXPECT_EQ(Body().Position().y < -5, GetParam().falls);
}

INSTANTIATE_TEST_SUITE_P(, BonusRunLostTest,
                         testing::Values(Downfall{"Dawdling", {0, 0}, true}, Downfall{"OverTheSide", {1, 0.5f}, true},
                                         Downfall{"WornDown", {0, 1}, false}),
                         [](const auto& test) { return test.param.name; });

} // namespace

} // namespace Karvel::Scripts::Game::World
