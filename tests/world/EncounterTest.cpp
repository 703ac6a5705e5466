/*
 * Sets enemies, ninjas and bosses against the creature on the bare floor of ArenaTest, which
 * starts each test with the creature at the origin and disarmed. Tests place markers, move the
 * creature by Teleport or Steer, and wait for a condition, with fixed spans where something must
 * not happen. Shots are counted from journal sounds and bullets from the active children of the
 * projectile factory. An attack on an enemy can be played by hand through PrepareForAttack,
 * HandlePreAttack and HandleAttack, so no armed creature is needed. Ninja tests build on
 * WalkIntoNinja, which ends once the creature is switched off, and TakeOverNinja, which also waits
 * for the ninja to move.
 */
#include "host/physics/Collider.h"
#include "host/physics/RigidBody.h"
#include "host/render/Renderer.h"
#include "host/scene/ObjectBuilder.h"
#include "world/ArenaTest.h"
#include "world/bosses/BossEnemy.h"
#include "world/enemies/Attackable.h"
#include "world/ninjas/Ninja.h"
#include "world/ninjas/NinjaHealth.h"
#include "world/ninjas/NinjaMovement.h"
#include "world/pickups/Coin.h"
#include "world/projectiles/ProjectileFactory.h"

namespace Karvel::Scripts::Game::World {

namespace {

using Testing::IsNear;

class EncounterTest : public ArenaTest {
protected:
    /// Its zone reaches from z = 1 to z = 7.
    Attackable& PlaceShooter() { return Place<Attackable>("Shooter", 0, 8, "rotation: [0, 180, 0]"); }

    // Children that are switched off are not in flight and must not be counted.
    static int BulletsInFlight() {
        const auto bullets = Find<ProjectileFactory>().GetObject().Children();
        return static_cast<int>(std::ranges::count_if(bullets, &Host::Object::ActiveSelf));
    }

    Ninja& WalkIntoNinja() {
        auto& ninja = Place<Ninja>("Ninja", 0, -3);
        Teleport(0, -2.5f);
        // The creature's object going inactive marks the start of the takeover. EXPECT is used
        // because ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(RunUntil([this] { return !creature->GetObject().ActiveSelf(); }));
        return ninja;
    }

    Ninja& TakeOverNinja() {
        Ninja& ninja = WalkIntoNinja();
        // Until its movement is enabled the ninja does not answer to steering, so tests that steer
        // it start from here.
        EXPECT_TRUE(RunUntil([&] { return ninja.GetObject().Find<NinjaMovement>()->Enabled(); }));
        return ninja;
    }
};

TEST_F(EncounterTest, AStaticShooterFiresOnlyWhileTheCreatureIsInItsZone) {
    Attackable& shooter = PlaceShooter();
    // The creature stands at z = 0, just short of the zone that begins at z = 1.
    EXPECT_EQ(ShotsDuring(1), 0);

    // The killing attack has to come last: the first two endings can be undone for the next pass,
    // this one cannot.
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"it leaves", [this] { Teleport(0, -2); }},
        {"it is switched off, as inside a ninja", [this] { creature->GetObject().SetActive(false); }},
        {"the killing attack begins", [&] { shooter.PrepareForAttack(IAttackable::NoAnimation); }},
    };
    for (const auto& [when, end] : endings) {
        // Undoes the second ending; in the other passes the creature is active already.
        creature->GetObject().SetActive(true);
        Teleport(1, 3);
        // Proves that the shooter was firing, without which the silence afterwards would mean
        // nothing.
        EXPECT_TRUE(RunUntilCreatureIsHurt()) << when;
        end();
        RunFrames(2);
        EXPECT_EQ(ShotsDuring(1), 0) << when;
    }

    // Completes the attack begun in the last pass. The zone hangs beside the shooter under a
    // common parent, so it has to be switched off separately.
    shooter.HandleAttack(true, true);
    EXPECT_FALSE(shooter.GetObject().Parent()->FindObject("Zone")->ActiveSelf());
}

TEST_F(EncounterTest, AStaticShooterComesFacingItsZoneAboveOrBelowIt) {
    for (const float height : {3.0f, -3.0f}) {
        const Host::Transform& shooter =
            Place<Attackable>(
                "Shooter", 0, 8,
                fmt::format("rotation: [0, 180, 0], children: {{Zone: {{position: [0, {}, 4]}}}}", height))
                .GetTransform();
        // The half turn makes the zone's local z of 4 point to -4 in the world. For height 3 the
        // direction is (0, 3, -4) / 5 = (0, 0.6, -0.8).
        EXPECT_THAT(shooter.Forward(), IsNear(Host::Normalized(Host::Vec3(0, height, -4)), 0.001)) << height;
    }
}

TEST_F(EncounterTest, AnEnemyWithNoParentDropsItsCoinsAtTheRootAndDies) {
    // Looks in the active scene only, so coins of the enemy in the loose scene count just when
    // they land there.
    const auto coinsOut = [] {
        const auto coins = Host::Scenes::Active().Root().FindAllInChildren<Coin>();
        return std::ranges::count_if(coins, [](const auto* coin) { return coin->GetObject().ActiveInHierarchy(); });
    };
    std::vector<std::string> lines;
    Host::Log::SetEnabled(true);
    Host::Log::Redirect([&lines](Host::Log::Level, std::string_view line) { lines.emplace_back(line); });
    // Shares the services of the active scene but has its own root, which becomes the enemy
    // without a parent.
    Host::Scene loose("Loose", &Host::Scenes::Active().Services());
    Host::ObjectBuilder::Populate(loose, *Host::Resources::ParseTemplate("include: People/Victim").GetBlueprint());

    for (Host::Object* holder : {&Spawn("include: People/Victim"), &loose.Root()}) {
        const bool hasParent = holder->Parent() != nullptr;
        // Taken anew for each enemy, as the coins of the first are still lying about.
        const auto before = coinsOut();
        Attackable& enemy = *holder->Find<Attackable>();
        enemy.PrepareForAttack(IAttackable::NoAnimation);
        enemy.HandleAttack(true, true);
        EXPECT_GE(coinsOut() - before, 4) << "has a parent: " << hasParent;
        EXPECT_FALSE(enemy.IsAlive());
    }
    // The previous sink holds a reference to the local lines, so it has to be replaced before the
    // test returns.
    Host::Log::Redirect([](auto, auto) {});
    // Exactly one message is allowed: the enemy that has a parent must not cause it.
    EXPECT_THAT(
        lines, testing::ElementsAre("An enemy that is a scene's root drops its coins at the root of the active scene"));
}

TEST_F(EncounterTest, ARagdollWhoseListsAreFilledFromItsBonesIsSwitchedOffAndOnWhole) {
    // Spawned inactive so that the emptied lists can be filled from the bones before the victim is
    // first switched on.
    Host::Object& victim =
        Spawn("{include: People/Victim, active: false, Attackable: {ragdollColliders: [], ragdollRigidbodies: []}}");
    Attackable& enemy = *victim.Find<Attackable>();
    enemy.SerializeRagdollColliders();
    enemy.SerializeRagdollRigidbodies();
    const auto colliders = victim.FindObject("Model")->FindAllInChildren<Host::Collider>();
    const auto bodies = victim.FindObject("Model")->FindAllInChildren<Host::RigidBody>();
    // Each passes on an empty list, so the checks below need proof that there are parts to look
    // at.
    ASSERT_GT(colliders.size(), 5);
    ASSERT_EQ(bodies.size(), colliders.size());

    // On means colliders enabled and bodies left to physics; off means the reverse. A single part
    // out of step fails the check.
    const auto expectRagdoll = [&](bool isOn) {
        EXPECT_THAT(colliders, testing::Each(testing::Property(&Host::Collider::Enabled, isOn)));
        EXPECT_THAT(bodies, testing::Each(testing::Property(&Host::RigidBody::IsKinematic, !isOn)));
    };
    victim.SetActive(true);
    expectRagdoll(false);
    enemy.TurnOnRagdoll();
    expectRagdoll(true);
}

TEST_F(EncounterTest, AVictimTurnsBlackWithTheGlossAndRimOfItsFilledLookAndBackAgain) {
    auto& guard = Place<Attackable>("Guard", 0, 6);
    const auto renderers = guard.GetObject().FindObject("Model/Body")->FindAllInChildren<Host::Renderer>();
    ASSERT_FALSE(renderers.empty());
    // A copy made before the tint, to compare with after the restoring.
    const Host::Surface own = renderers[0]->CurrentMaterial().GetSurface();
    const Host::Surface filled = Host::Resources::Load<Host::Material>("Materials/Filled")->GetSurface();
    // If both looks had the same gloss or rim, the checks could not tell them apart.
    ASSERT_NE(own.gloss, filled.gloss);
    ASSERT_NE(own.rim, filled.rim);

    const auto expectLook = [&](const Host::Color& color, const Host::Surface& look, const char* when) {
        for (const Host::Renderer* renderer : renderers) {
            const Host::Material& material = renderer->CurrentMaterial();
            EXPECT_EQ(material.MainColor(), color) << when;
            EXPECT_EQ(material.GetSurface().gloss, look.gloss) << when;
            EXPECT_EQ(material.GetSurface().rim, look.rim) << when;
        }
    };
    guard.HandlePreAttack(0.5f);
    // Runs a little past the half second given to the tint, so the colour is compared at its end
    // value.
    RunFor(0.6f);
    expectLook(Host::Black, filled, "tinted");
    guard.RestoreMaterialColors();
    RunFor(0.6f);
    expectLook(Host::White, own, "restored");
}

TEST_F(EncounterTest, AWallStopsBullets) {
    PlaceShooter();
    // Stands at z = 5, between the shooter at 8 and the creature at 2.
    AddScenery("{layer: Wall, position: [0, 1, 5], BoxCollider: {size: [4, 3, 0.1]}}");
    Teleport(0, 2);
    const float health = CreatureHealth();

    // More than three shots show that the shooter did fire, so the unchanged health is the wall's
    // doing.
    EXPECT_GT(ShotsDuring(2), 3);
    EXPECT_EQ(CreatureHealth(), health);
}

TEST_F(EncounterTest, ARunnerFleesOutOfReach) {
    const Host::Transform& runner = Place<Attackable>("Runner", 0, 3).GetTransform();
    RunFor(1.5f);
    // The creature stays at the origin, so getting from 3 past 5 means running away from it.
    EXPECT_GT(runner.Position().z, 5);
}

TEST_F(EncounterTest, ANinjaStrikesIsShotDownAndReleasesTheCreature) {
    const Ninja& ninja = TakeOverNinja();
    auto& guard = Place<Attackable>("Guard", 0, 1);
    Steer({0, 1});
    // The creature itself is still disarmed, so the guard can only fall to the ninja.
    ASSERT_TRUE(RunUntil([&] { return !guard.IsAlive(); }));
    Lift();

    // The zone is enlarged so that it covers the ninja wherever the strike has left it.
    Place<Attackable>("Shooter", 0, 6, "rotation: [0, 180, 0], children: {Zone: {scale: 12}}");
    ASSERT_TRUE(RunUntil([&] { return ninja.IsDead(); }, 15));
    EXPECT_FALSE(ninja.GetObject().ActiveSelf());
    EXPECT_TRUE(creature->GetObject().ActiveSelf());
    // Height is left out: the creature has to reappear on the spot where the ninja fell.
    EXPECT_LT(Host::Length(Host::Flat(creature->GetTransform().Position() - ninja.GetTransform().Position())), 0.1f);
}

TEST_F(EncounterTest, ANinjaShotDownDuringTheTakeoverStillReleasesTheCreature) {
    // Stops at the start of the takeover on purpose, so that the fatal damage falls before the
    // ninja can move.
    const Ninja& ninja = WalkIntoNinja();
    ninja.GetObject().Find<NinjaHealth>()->TakeDamage(1000);

    EXPECT_TRUE(RunUntil([this] { return creature->GetObject().ActiveSelf(); }, 2));
    EXPECT_FALSE(ninja.GetObject().ActiveSelf());
}

TEST_F(EncounterTest, ANinjaLeavesABossAlone) {
    const Ninja& ninja = TakeOverNinja();
    auto& boss = Place<Attackable>("Boss", 0, 1);
    Steer({0, 1});

    // Passing z = 0 brings the ninja within one unit of the boss, close enough for a strike to
    // have been possible.
    ASSERT_TRUE(RunUntil([&] { return ninja.GetTransform().Position().z > 0; }));
    EXPECT_TRUE(boss.CanBeAttacked());
}

TEST_F(EncounterTest, ABossFiresInThreesButNotWhileItIsAttacked) {
    auto& boss = Place<Attackable>("Boss", 0, 6, "rotation: [0, 180, 0]");
    // In the second round the boss has lost the creature and found it again since its first attack ended.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(RunUntil([&] { return boss.CanBeAttacked() && BulletsInFlight() == 0; }));
        // Five units in front of the boss, which faces towards smaller z. Its position is read
        // again because it may have moved since the last round.
        Teleport(boss.GetTransform().Position().x, boss.GetTransform().Position().z - 5);
        ASSERT_TRUE(RunUntil([] { return BulletsInFlight() > 0; }));
        // Counted at the first moment that a bullet is seen, so the three have to leave together.
        EXPECT_EQ(BulletsInFlight(), 3);
        EXPECT_TRUE(RunUntilCreatureIsHurt());

        boss.PrepareForAttack(IAttackable::NoAnimation);
        EXPECT_EQ(ShotsDuring(1), 0) << "round " << round;
        // Takes the creature far away, so that the boss loses it before the next round.
        Teleport(20, 0);
        boss.HandlePreAttack(0);
    }
}

TEST_F(EncounterTest, ABossIsBeatenInThreeRounds) {
    const auto& boss = Place<BossEnemy>("Boss", 0, 8, "rotation: [0, 180, 0]");
    const auto& body = *boss.GetObject().Find<Attackable>();
    // Needed because ArenaTest disarms the creature, and here its own attack has to land.
    SetArmed(true);

    std::vector<Host::Vec3> stands;
    for (int round = 1; round <= boss.TotalLives(); ++round) {
        // The creature keeps its distance until the boss has arrived, and then comes up behind it.
        ASSERT_TRUE(RunUntil([&] { return body.CanBeAttacked(); }));
        // At z = 8 and facing -z, the boss gets the creature at 8 + 1.7 = 9.7, behind its back.
        const Host::Vec3 behind = body.GetTransform().Position() - body.GetTransform().Forward() * 1.7f;
        Teleport(behind.x, behind.z);
        // Noted before the hit, as the boss goes elsewhere for its next round and the distances
        // below compare these places.
        stands.push_back(body.GetTransform().Position());
        ASSERT_TRUE(RunUntil([&] { return boss.TimesAttacked() == round; })) << "round " << round;
        // A hit boss cannot be attacked again at once, which is why each round begins by waiting
        // for that to change.
        EXPECT_FALSE(body.CanBeAttacked());
    }

    WaitFor(Karvel::FlowState::Won, 1);
    EXPECT_FALSE(body.IsAlive());
    EXPECT_GT(Host::Distance(stands[0], stands[1]), 5);
    EXPECT_GT(Host::Distance(stands[1], stands[2]), 5);
}

} // namespace

} // namespace Karvel::Scripts::Game::World
