/*
 * Plays through the creature's powers: its attacks, the disguise, taking over a ninja, and fever.
 * The fixture puts a victim before the creature, waits for the attack to begin and then for its
 * end, and keeps the victim in between. Later tests break into a power by death, victory or a
 * reload, and check that the creature, or the next level, is left in order. Shared materials are
 * compared as well, since they can carry a change from one level into the next.
 */
#include "creature/CreatureTest.h"
#include "creature/behaviours/MorphBehaviour.h"
#include "flow/IGameMediator.h"
#include "host/navigation/NavMeshAgent.h"
#include "host/physics/Physics.h"
#include "host/physics/RigidBody.h"
#include "host/render/Material.h"
#include "host/render/VirtualCamera.h"
#include "world/ninjas/Ninja.h"
#include "world/ninjas/NinjaHealth.h"
#include "world/vision/VisionTarget.h"

namespace Testing {

// How an interrupted level ends. The enumerator's name closes the test's name, as in BumpDying.
enum class Ending { Dying, Winning, Reloading };

namespace {

using Karvel::Flow;
using Karvel::FlowState;
using Karvel::Scripts::IGameMediator;
using Karvel::Scripts::Game::World::Ninja;
using Karvel::Scripts::Game::World::NinjaHealth;
using Karvel::Scripts::Game::World::VisionTarget;

// Tests on level 2 stay below this, so that lifting the finger there does not hide the creature.
constexpr int FirstDisguiseLevel = 4;
// Turns a dummy placed north of the creature towards it, which makes for an attack from the front.
constexpr float FacingSouth = 180;

class PowersTest : public CreatureTest {
protected:
    // Hiding switches the creature's own object off, both in a disguise and inside a ninja.
    // IsMorphed is a separate state and may be true sooner.
    static bool IsHidden() { return !Hero().GetObject().ActiveSelf(); }
    // Reads the loaded material itself and not a copy on some wall, so a colour that fever failed
    // to give back would show in a later level too.
    static Host::Color WallColor() { return Load<Host::Material>("Materials/Wall").MainColor(); }

    /// Begins to play in the flow that has the attack, as a player who has just got it.
    void PlayWithAttack(const std::string& name) {
        // PushThrow is played in the alternative flow and the other attacks in the live one. Level
        // 2 is no bonus level and lies below the first disguise.
        Play({.level = 2,
              .flow = name == "PushThrow" ? Flow::Alternative : Flow::Live,
              .kit = "{rewarded: unavailable}"});
        auto& attack = Load<CreatureAttack>("CreatureAttacks/" + name);
        attack.UnlockForAd();
        attack.Equip();
    }

    /// Runs until the creature goes for somebody who stands in front of it, and gives the attack's name.
    std::string Provoke(float heading) {
        // Kept in the fixture for FinishAttack, which checks that this very dummy has died.
        victim = &PlaceDummy({0, 0, 1.9f}, heading);
        std::string name;
        const Host::Owner listener;
        Hero().GetCreatureAttackBehaviour().Attacking.Add(&listener,
                                                          [&name](CreatureAttack& attack) { name = attack.Name(); });
        // An EXPECT, because ASSERT cannot be used in a function that returns a value. If no
        // attack begins within a second, the test is marked as failed but goes on.
        EXPECT_TRUE(RunUntil(IsInAttack, 1));
        return name;
    }

    // Needs a victim set beforehand, by Provoke or by the test itself.
    void FinishAttack() {
        ASSERT_TRUE(RunUntil([] { return !IsInAttack(); }, 3));
        EXPECT_FALSE(victim->IsAlive());
    }

    /// Fills the bar by kills far away.
    static void StartFever() {
        for (int kills = 0; !Hero().GetFeverMode().IsActivated(); ++kills) {
            // Ends the loop if kills do not fill the bar. The ASSERT leaves this function alone,
            // and the calling test carries on.
            ASSERT_LT(kills, 50);
            // Thirty units away, out of reach of the creature, so that these kills do not set off
            // an attack.
            Attackable& dummy = PlaceDummy({0, 0, 30});
            dummy.PrepareForAttack(Attackable::NoAnimation);
            dummy.HandleAttack(false, true);
        }
    }

    /// Somebody whom only the creature's own attacks may fight.
    static Attackable& PlaceBoss(const Host::Vec3& offset) {
        return *Place("{include: People/Victim, Attackable: {isBoss: true}}", offset).Find<Attackable>();
    }

    // The dummy of the current attack. A test that provokes twice replaces it the second time.
    Host::Ref<Attackable> victim;
};

// Each name is at once the asset under CreatureAttacks, the name the attack reports and the end of
// the test's name, so the three have to agree.
const auto AttackNames = testing::Values("Decimate", "Bump", "Bomb", "Electrocute", "Throw", "PushThrow");

class AttackTest : public PowersTest, public testing::WithParamInterface<std::string> {};

TEST_P(AttackTest, KillsAndHandsControlBack) {
    PlayWithAttack(GetParam());
    EXPECT_EQ(Provoke(FacingSouth), GetParam());
    FinishAttack();
    // Decimate gives 20 health on top of the starting 100, and the others leave it as it was.
    EXPECT_EQ(HeroHealth().CurrentHealth(), GetParam() == "Decimate" ? 120 : 100);
    ExpectInControl();

    // A second round shows that the creature can attack again, and not merely walk, once control
    // is back.
    Provoke(FacingSouth);
    FinishAttack();
}

INSTANTIATE_TEST_SUITE_P(Kinds, AttackTest, AttackNames, [](const auto& row) { return row.param; });

TEST_F(PowersTest, FromBehindItDecimatesEvenWithANewAttackToShow) {
    PlayWithAttack("Bump");
    // A heading of 0 turns the dummy's back to the creature, and that decides for Decimate
    // although Bump was just unlocked and equipped.
    EXPECT_EQ(Provoke(0), "Decimate");
}

TEST_F(PowersTest, TheLegsThatALeapLeftBehindCatchUpWithTheBodyAsItEnds) {
    PlayWithAttack("Bump");
    // Lets the legs settle, since the distances measured next serve as the resting measure.
    RunFor(0.5f);
    const auto legs = Hero().Legs().first(Hero().CurrentSettings().LegsCount());
    const auto reaches = [&] {
        std::vector<float> distances;
        for (const auto& leg : legs) {
            distances.push_back(Host::Distance(leg->EndPoint().Position(), Position()));
        }
        // Sorted so that the middle entry is a typical leg and the last one the farthest: of five
        // legs, index 2 is the median.
        std::ranges::sort(distances);
        return distances;
    };
    const float rest = reaches()[legs.size() / 2];
    // The creature is steered at somebody who faces it, and leaps at him from afar.
    victim = &PlaceDummy({0, 0, 6}, FacingSouth);
    Steer({0, 1});
    ASSERT_TRUE(RunUntil(IsInAttack, 2));
    FinishAttack();
    // Checked from the very frame in which the attack ends. With a resting reach of 2, no leg may
    // be farther than 3.5 from the body.
    for (int frame = 0; frame < 10; ++frame) {
        EXPECT_LT(reaches().back(), 1.75f * rest) << "in frame " << frame;
        RunFrames(1);
    }
}

TEST_F(PowersTest, AFarEnemyMustBeSteeredAtAndOneBehindAWallIsSafe) {
    Play();
    // At 1.8 units he would be near enough to attack, but the wall put at 1 unit stands between.
    // The other dummy is in the open, at 3.6 units.
    const Attackable& shielded = PlaceDummy({-1.8f, 0, 0});
    Place("{layer: OuterWall, BoxCollider: {size: [0.2, 5, 1]}}", {-1, 0, 0});
    const Attackable& far = PlaceDummy({0, 0, 3.6f});
    RunFor(0.5f);
    EXPECT_FALSE(IsInAttack());

    // Steering north picks the far dummy, who can no longer be attacked once the creature has gone
    // for him. The shielded one remains untouched.
    Steer({0, 1});
    RunFrames(2);
    EXPECT_FALSE(far.CanBeAttacked());
    EXPECT_TRUE(shielded.CanBeAttacked());
}

TEST_F(PowersTest, TheBombClearsBystandersAndPropsButSparesABoss) {
    PlayWithAttack("Bomb");
    Provoke(FacingSouth);
    // The others are placed after the attack has begun, so that it is aimed at the victim and
    // reaches them merely by its blast.
    const Attackable& bystander = PlaceDummy({-3, 0, 0});
    const Attackable& boss = PlaceBoss({3, 0, 0});
    const auto& prop =
        Place("{layer: Prop, BoxCollider: {center: [0, 0.5, 0]}, RigidBody: {}}", {0, 0, 3.5f}).GetTransform();
    const Host::Vec3 propStart = prop.Position();
    FinishAttack();
    EXPECT_FALSE(bystander.IsAlive());
    EXPECT_TRUE(boss.IsAlive());
    EXPECT_GT(Host::Distance(prop.Position(), propStart), 1);
}

TEST_F(PowersTest, OnABonusLevelThePusherBowlsPeopleOverButABoss) {
    // Level 5 is a bonus level. The record marks its tutorial as already shown.
    Play({.record = R"({"TutorialProgressData": {"PushBonusTutorialShowed": true}})", .level = 5});
    const Attackable& dummy = PlaceDummy({0, 0, 5});
    const Attackable& boss = PlaceBoss({1.5f, 0, 5});
    Steer({0, 1});
    EXPECT_TRUE(RunUntil([&] { return !dummy.IsAlive(); }, 1));
    // The dummy was knocked over by contact, without an attack being started.
    EXPECT_FALSE(IsInAttack());
    RunFor(0.5f);
    EXPECT_TRUE(boss.IsAlive());
    EXPECT_TRUE(boss.CanBeAttacked());
}

TEST_F(PowersTest, AKillZoneRagdollsWhoeverEntersButABoss) {
    Play();
    // Both stand inside the zone, which is 6 wide and 2 deep around the same point: it covers 3
    // units to either side, and they are 1.5 from its middle.
    const Attackable& dummy = PlaceDummy({-1.5f, 0, 6});
    const Attackable& boss = PlaceBoss({1.5f, 0, 6});
    Place("{layer: EnemyZone, BoxCollider: {size: [6, 4, 2], center: [0, 1, 0], trigger: true}, KillEnemyTrigger: {}}",
          {0, 0, 6});
    RunFor(0.5f);
    EXPECT_FALSE(dummy.IsAlive());
    EXPECT_TRUE(boss.IsAlive());
    // Being spared is not enough: the boss must also remain open to the creature's own attacks.
    EXPECT_TRUE(boss.CanBeAttacked());
}

TEST_F(PowersTest, ItHidesFromAGuardWhenLetGoAndComesOutAtATouch) {
    Play({.level = FirstDisguiseLevel});
    // Makes the touch a long one, which is what lets the next Lift hide the creature with nobody
    // watching.
    RunFor(1);
    Lift();
    EXPECT_TRUE(Hero().GetMorphBehaviour().IsMorphed()) << "a long touch ends in hiding at once";

    // A short one does so only when the creature is seen.
    Steer({0, 0});
    // Five units ahead and facing the creature, so that it comes under his vision without moving.
    Host::Object& guard = Place("include: Markers/Guard", {0, 0, 5}, FacingSouth);
    ASSERT_TRUE(RunUntil([] { return Hero().IsUnderVision(); }, 5));
    Lift();
    ASSERT_TRUE(RunUntil(IsHidden, 0.5f));
    // Taken once the creature is hidden, as the guard may have hurt it before that. From here on
    // nothing may be lost.
    const float health = HeroHealth().CurrentHealth();
    EXPECT_TRUE(RunUntil([] { return !Hero().IsUnderVision(); }));
    RunFor(2);
    EXPECT_EQ(HeroHealth().CurrentHealth(), health);

    // The guard has come up to the prop, and would be seized as the creature comes out.
    guard.SetActive(false);
    Steer({0, 0});
    // No frame is run after the touch, so the creature must be out, at full size and visible to
    // guards within the call itself.
    EXPECT_FALSE(IsHidden());
    EXPECT_EQ(Hero().SphereTransform().LocalScale(), Host::Vec3(1)) << "it comes out whole";
    EXPECT_TRUE(Hero().GetObject().Find<VisionTarget>()->CanBeSeen());
    ExpectInControl();
}

TEST_F(PowersTest, AGuardWhosePathCrossesTheDisguiseWalksRoundIt) {
    Play({.level = FirstDisguiseLevel});
    RunFor(1);
    Lift();
    ASSERT_TRUE(RunUntil(IsHidden, 1));
    // Gives the disguise a second to settle before its place is noted.
    RunFor(1);
    const Host::Vec3 prop = Position();

    // Its path runs straight through the prop, from west to east. He meets it in his first two seconds on the way,
    // before he would turn back at it.
    Host::Object& guard =
        Place("{include: Markers/Guard, children: {Path: {children: {End: {position: [0, 0, 7]}}}}}", {-3, 0, 0}, 90);
    RunFrames(1);
    // The agent sits on a child of the marker, and the child is what walks. The marker's own
    // position would not tell where the guard is.
    const auto* agent = guard.FindInChildren<Host::NavMeshAgent>();
    ASSERT_NE(agent, nullptr);
    static const auto disguise = Host::LayerMask::Of(Host::Layers::Named("Disguise"));
    // RunUntil asks this again and again, so the overlap is tested all along the way and not just
    // at the end. Two spheres of radius 0.5, at heights 0.5 and 1.2, cover a standing body from 0
    // to 1.7.
    const auto isPast = [&] {
        const Host::Vec3 at = agent->GetTransform().Position();
        std::vector<Host::Collider*> touched;
        for (const float height : {0.5f, 1.2f}) {
            Host::Physics::OverlapSphere(at + Host::Up * height, 0.5f, disguise, touched);
        }
        EXPECT_THAT(touched, testing::IsEmpty()) << "the guard stands inside the prop";
        // He starts 3 units west of the prop, so being 2.5 east of it means that he has gone right
        // past.
        return at.x > prop.x + 2.5f;
    };
    EXPECT_TRUE(RunUntil(isPast, 10)) << "the guard walks round the prop";
    EXPECT_THAT(Position(), IsNear(prop, 0.3)) << "nobody shoved it";
    EXPECT_TRUE(IsHidden());
}

TEST_F(PowersTest, AGuardThatTheDisguiseHoldsUpInANarrowHallTurnsBack) {
    Play({.level = FirstDisguiseLevel});
    // The neck of the level, little wider than a disguise and a guard, where the guard drawn at column 11 of row 24
    // sets out on his patrol. The creature hides on his way, off the middle of the hall.
    Hero().GetTransform().SetPosition({2.5f, Position().y, 48.5f});
    Steer({0, 0});
    RunFor(0.5f);
    Lift();
    ASSERT_TRUE(RunUntil(IsHidden, 2));
    RunFor(1);
    const Host::Vec3 prop = Host::Flat(Position());
    // This guard belongs to the level and was switched off when play began. He is woken after the
    // creature has hidden, so he meets a prop and not a creature.
    Host::Object& guard = FindObject("Loc_3_Level_1_stealth/Guard_11_24").FindInChildren<Attackable>()->GetObject();
    guard.SetActive(true);

    float nearest = std::numeric_limits<float>::max();
    float pressedFor = 0;
    float farthestAfterwards = 0;
    Host::Vec3 last = guard.GetTransform().Position();
    // Twelve seconds in steps of a tenth, long enough for him to arrive, be held up and leave
    // again.
    for (float time = 0; time < 12; time += 0.1f) {
        RunFor(0.1f);
        const Host::Vec3 at = guard.GetTransform().Position();
        const float distance = Host::Distance(Host::Flat(at), prop);
        nearest = std::min(nearest, distance);
        // Stays 0 until he has once been within 2 units of the prop, so the distance he starts
        // from does not count as having left.
        farthestAfterwards = nearest < 2 ? std::max(farthestAfterwards, distance) : 0;
        // Counts tenths of a second in which he is within 2 units and moves less than 0.02. A
        // single step that breaks either condition sets it back to 0, so just an unbroken stand of
        // more than two seconds fails.
        pressedFor = distance < 2 && Host::Distance(at, last) < 0.02f ? pressedFor + 0.1f : 0;
        ASSERT_LE(pressedFor, 2) << "the guard stands pressed against the prop at " << at.x << ", " << at.z;
        last = at;
    }
    EXPECT_LT(nearest, 1.6f) << "the guard met the prop";
    EXPECT_GT(farthestAfterwards, 3) << "and went on, or back";
    EXPECT_TRUE(IsHidden());
}

TEST_F(PowersTest, ItDoesNotHideOnEarlyLevelsOrWhenDead) {
    Play({.level = 2});
    Lift();
    RunFor(2);
    EXPECT_FALSE(Hero().GetMorphBehaviour().IsMorphed());

    HeroHealth().TakeDamage(Lethal);
    // Raised after death to a level that allows hiding, so that being dead is the one thing left
    // to prevent it.
    Record().ProgressData.Level = FirstDisguiseLevel;
    RunFor(1);
    EXPECT_FALSE(Hero().GetMorphBehaviour().IsMorphed());
}

TEST_F(PowersTest, ItTakesOverANinjaAndReturnsWhereThatFalls) {
    Play({.level = FirstDisguiseLevel});
    Host::Object& ninja = Place("include: Markers/Ninja", {0, 0, 1});
    const auto& camera = Find<Host::VirtualCamera>();
    // The camera's target tells that the takeover is complete. It needs no steering, as the ninja
    // stands one unit away.
    ASSERT_TRUE(RunUntil([&] { return camera.Follow() == &ninja.GetTransform(); }, 1));
    EXPECT_TRUE(IsHidden());

    const Attackable& dummy = PlaceDummy({0, 0, 3});
    Steer({0, 1});
    ASSERT_TRUE(RunUntil([&] { return !dummy.IsAlive(); }, 4));
    // A kill made as the ninja must not fill the fever bar.
    EXPECT_EQ(Hero().GetFeverMode().CurrentProgress(), 0);

    // No frame is run after this hit: the creature must be back beside the ninja, at full size and
    // followed by the camera, by the time the call returns.
    ninja.Find<NinjaHealth>()->TakeDamage(Lethal);
    EXPECT_THAT(Position(), IsNear(ninja.GetTransform().Position(), 1));
    EXPECT_EQ(Hero().SphereTransform().LocalScale(), Host::Vec3(1));
    EXPECT_EQ(camera.Follow(), &Hero().GetTransform());
    ExpectInControl();
    Lift();
    // The takeover must not use up the disguise, so lifting the finger hides the creature again.
    EXPECT_TRUE(RunUntil(IsHidden, 2)) << "it has its disguise back";
}

TEST_F(PowersTest, FeverSpeedsProtectsRecoloursAndEnds) {
    Play();
    const float speed = Hero().GetCreatureMovement().CalculateSpeed();
    const Host::Color wall = WallColor();
    StartFever();
    // Fever is still on after 6.9 seconds and over after 7.6, so the checks lie on either side of
    // its end.
    RunFor(6.9f);
    // A hit that would kill at any other time shows the protection.
    HeroHealth().TakeDamage(Lethal);
    EXPECT_FALSE(HeroHealth().IsDead());
    EXPECT_GT(Hero().GetCreatureMovement().CalculateSpeed(), speed * 1.5f);
    EXPECT_NE(WallColor(), wall);

    RunFor(0.7f);
    EXPECT_FALSE(Hero().GetFeverMode().IsActivated());
    // Compared exactly, since a speed that was scaled up and down again could drift a little each
    // time.
    EXPECT_EQ(Hero().GetCreatureMovement().CalculateSpeed(), speed);
    EXPECT_EQ(WallColor(), wall);
    EXPECT_EQ(Record().PlayerData.FeverProgress, 0);
}

class DyingInAttackTest : public PowersTest, public testing::WithParamInterface<std::string> {};

// Whether the attack ends before the body is down or after, and whatever it gave back on the way.
TEST_P(DyingInAttackTest, LeavesItDeadAndStill) {
    PlayWithAttack(GetParam());
    // The attack must have begun before the lethal hit. FinishAttack then lets it run out, and the
    // victim still dies although the creature is dead.
    Provoke(FacingSouth);
    HeroHealth().TakeDamage(Lethal);
    FinishAttack();
    // An attack that ends hands control back, which must not happen to a dead creature: both
    // components have to stay disabled.
    EXPECT_FALSE(Hero().GetCreatureMovement().Enabled());
    EXPECT_FALSE(Hero().GetCreatureAttackBehaviour().Enabled());
    const Host::Vec3 place = Position();
    // Pushing the joystick for two seconds would move a creature that had got its control back.
    Steer({0, 1});
    RunFor(2);
    EXPECT_EQ(Position(), place);
    EXPECT_LT(Hero().VisualTransform().Position().y, 0.2f);
}

// Those that let the creature be hurt.
INSTANTIATE_TEST_SUITE_P(Kinds, DyingInAttackTest, testing::Values("Bump", "Bomb", "Electrocute", "Throw", "PushThrow"),
                         [](const auto& row) { return row.param; });

/// A level ends in the middle of something that has tweens, callbacks or shared materials in its hands.
class InterruptionTest : public PowersTest, public testing::WithParamInterface<std::tuple<std::string, Ending>> {
protected:
    // Brings the creature into the situation and stops in its midst. A name that is not one of the
    // three special ones is taken for an attack, and must be the attack that is actually chosen.
    void Enter(const std::string& situation) {
        if (situation == "Disguise") {
            Lift();
            ASSERT_TRUE(RunUntil([] { return Hero().GetMorphBehaviour().IsMorphed(); }, 2));
        } else if (situation == "Possession") {
            Place("include: Markers/Ninja", {0, 0, 1});
            // Long enough for the ninja to be taken over, with no dummy near to start an attack
            // instead.
            RunFor(0.4f);
        } else if (situation == "Fever") {
            StartFever();
        } else {
            ASSERT_EQ(Provoke(FacingSouth), situation);
        }
        // Leaves the tweens and callbacks of the situation running when the ending comes.
        RunFor(0.25f);
    }

    void End(Ending ending) {
        if (ending == Ending::Winning) {
            // Winning is reported straight to the mediator, without walking to the end of the
            // level.
            Service<IGameMediator>().LevelEndReached();
            WaitFor(FlowState::Won);
        } else if (ending == Ending::Dying) {
            // In fever, for one, the hit does nothing, so whether it worked is looked up before
            // waiting for the loss.
            HeroHealth().TakeDamage(Lethal);
            if (!HeroHealth().IsDead()) {
                // Where no bullet can hurt it, a cliff still can.
                HeroHealth().Kill();
                // Told to the mediator by hand here, so that the flow reaches Lost on this path
                // too.
                Service<IGameMediator>().CreatureDied();
            }
            WaitFor(FlowState::Lost);
        }
        Lift();
        // Death and victory get two seconds to play out. A reload gets none, so that the scene
        // goes while the situation is still running.
        RunFor(ending == Ending::Reloading ? 0 : 2);
        Host::Scenes::Load(Host::Scenes::Active().Name(), Host::LoadSceneMode::Single);
        WaitForNextLevel();
    }
};

TEST_P(InterruptionTest, LeavesTheNextLevelNormal) {
    const auto& [situation, ending] = GetParam();
    // These three are played on the first level with a disguise, while the attacks are set up on
    // level 2 with the flow that has them.
    if (situation == "Disguise" || situation == "Possession" || situation == "Fever") {
        Play({.level = FirstDisguiseLevel, .kit = "{rewarded: unavailable}"});
    } else {
        PlayWithAttack(situation);
    }
    // Noted before the situation begins, because fever recolours this shared material.
    const Host::Color wall = WallColor();
    Enter(situation);
    End(ending);

    // From here on the new level is treated like a fresh one: walking, attacking and the materials
    // must all be as if nothing had been broken off.
    BeginPlayAlone();
    ExpectInControl();
    Provoke(FacingSouth);
    FinishAttack();
    EXPECT_EQ(WallColor(), wall);
    EXPECT_TRUE(Load<Host::Material>("Materials/Corridor").GetSurface().receivesShadows);
}

// Nine situations by three endings give 27 tests, named by joining the two, such as
// FeverReloading.
INSTANTIATE_TEST_SUITE_P(Situations, InterruptionTest,
                         testing::Combine(testing::Values("Decimate", "Bump", "Bomb", "Electrocute", "Throw",
                                                          "PushThrow", "Disguise", "Possession", "Fever"),
                                          testing::Values(Ending::Dying, Ending::Winning, Ending::Reloading)),
                         [](const auto& row) {
                             return std::get<0>(row.param) + std::string(Host::EnumName(std::get<1>(row.param)));
                         });

} // namespace
} // namespace Testing
