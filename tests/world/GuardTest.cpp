/*
 * Runs guards, and one camera, against the creature in an arena and checks what they do over time.
 * Each test places its actors with Place, which takes the settings as YAML text, then lets frames
 * pass with RunUntil, RunFor or ShotsDuring and reads states and positions.
 * UpdateVisibilityForEnemy and Teleport steer what a guard can notice, so they stand before the
 * wait that depends on them. Results are ranges and time limits rather than exact frames, because
 * the guards move under simulation.
 */
#include "host/physics/RigidBody.h"
#include "world/ArenaTest.h"
#include "world/enemies/Attackable.h"
#include "world/enemies/cameras/CameraVision.h"
#include "world/enemies/guards/Enemy.h"
#include "world/vision/EnemyVision.h"
#include "world/vision/NoiseZone.h"

namespace Karvel::Scripts::Game::World {

namespace {

using Testing::IsNear;

class GuardTest : public ArenaTest {
protected:
    // False means that the state had not come by the limit of 15. Callers whose later lines need
    // the state wrap this in ASSERT_TRUE, the others in EXPECT_TRUE.
    [[nodiscard]] bool RunUntilState(const Enemy& guard, EnemyState state) {
        return RunUntil([&] { return guard.GetState() == state; }, 15);
    }

    /// Which corners of a triangle a guard comes to, in order. It starts at the first.
    std::vector<int> CornersVisited(std::string_view patrol) {
        // World positions of the path. The guard is placed at x -3, z 5, and the path points are
        // offsets from it: P1 at [6, 0, 0] gives (3, 0, 5) and P2 at [3, 0, 6] gives (0, 0, 11).
        // Move the guard and these must move too.
        const std::array<Host::Vec3, 3> corners{{{-3, 0, 5}, {3, 0, 5}, {0, 0, 11}}};
        auto& guard = Place<Enemy>("Guard", -3, 5,
                                   fmt::format("with: {{patrol: {}, range: 1}}, children: {{Path: {{children: "
                                               "{{P1: {{position: [6, 0, 0]}}, P2: {{position: [3, 0, 6]}}}}}}}}",
                                               patrol));
        // The guard stands on corner 0 from the start, so that visit is entered by hand. It also
        // keeps back() valid on the first poll.
        std::vector<int> visited{0};
        EXPECT_TRUE(RunUntil(
            [&] {
                for (int i = 0; i < 3; ++i) {
                    // Comparing with the last entry records a corner once per visit instead of on
                    // each poll while the guard is within 1 of it.
                    if (i != visited.back() && Host::Distance(guard.GetTransform().Position(), corners[i]) < 1) {
                        visited.push_back(i);
                    }
                }
                // The corners are at least 6 apart, so one poll adds no more than one entry and
                // the size cannot jump past 6.
                return visited.size() == 6;
            },
            40));
        // The guard goes before the next call, which places another one on the same spot.
        guard.GetObject().Destroy();
        return visited;
    }
};

TEST_F(GuardTest, WalksItsPathRoundOrToAndFro) {
    // Loop goes from corner 2 straight back to 0, while Rewind turns at corner 2 and passes 1
    // again. Six visits are enough to tell them apart and to show the turn at corner 0 as well.
    EXPECT_THAT(CornersVisited("Loop"), testing::ElementsAre(0, 1, 2, 0, 1, 2));
    EXPECT_THAT(CornersVisited("Rewind"), testing::ElementsAre(0, 1, 2, 1, 0, 1));
}

TEST_F(GuardTest, AGuardWhoMeetsADisguiseOnItsWayTurnsBackSoonInsteadOfRubbingAlongIt) {
    // Hidden from enemies, the creature cannot draw the guard off its patrol.
    creature->UpdateVisibilityForEnemy(false);
    // The point lies just behind the disguise, so a guard who slides round it gets there and waits beside it. Each
    // guard meets it twice, and one on a round turns back the second time as well.
    const struct {
        std::string_view patrol;
        float offCentre;
    } cases[]{{"Rewind", 0}, {"Rewind", 0.8f}, {"Loop", 0}};
    for (const auto& [patrol, offCentre] : cases) {
        SCOPED_TRACE(fmt::format("{}, {} off its way", patrol, offCentre));
        // The guard starts at x -8 and its point is 9.5 further on, at x 1.5. The crate stands at
        // x 0, so it is in the way with the point 1.5 behind it.
        auto& guard = Place<Enemy>("Guard", -8, 10,
                                   fmt::format("with: {{patrol: {}}}, children: {{Path: {{children: {{P1: {{position: "
                                               "[9.5, 0, 0]}}}}}}}}",
                                               patrol));
        // Off centre means sideways from the guard's line at z 10: with 0.8 the crate stands at z
        // 10.8.
        const Host::Vec3 prop{0, 0, 10 + offCentre};
        Host::Object& disguise =
            Spawn(fmt::format("{{include: Creature/Disguises/Crate, active: true, position: [0, 0.7, {}]}}", prop.z));
        float touching = 0;
        float longestTouch = 0;
        float farthest = -8;
        int meetings = 0;
        bool isNear = false;
        for (int frame = 0; frame < 20 * 60; ++frame) {
            RunFrames(1);
            const Host::Vec3 at = guard.GetTransform().Position();
            const float distance = Host::Distance(Host::Flat(at), Host::Flat(prop));
            // Counts the frames in which the guard comes within 2.5, not those it stays there. It
            // needs the isNear of the frame before, so it must come before the next line.
            meetings += !isNear && distance < 2.5f;
            isNear = distance < 2.5f;
            // The time falls back to 0 as soon as the guard is 1.7 or more away, so longestTouch
            // holds the longest unbroken spell and not the sum of them.
            touching = distance < 1.7f ? touching + Host::Time::DeltaTime() : 0;
            longestTouch = std::max(longestTouch, touching);
            farthest = std::max(farthest, at.x);
        }
        // Without this the two limits below would also pass for a guard that never reached the
        // crate.
        EXPECT_GE(meetings, 2);
        EXPECT_LT(longestTouch, 2);
        EXPECT_LT(farthest, -1) << "it turned back at the disguise";
        guard.GetObject().Destroy();
        disguise.Destroy();
        RunFrames(1);
    }
}

TEST_F(GuardTest, NoticesShootsChasesAndGivesUp) {
    // Turned by 180 degrees, the guard looks towards negative z, which is the way it walks later
    // when it gives chase.
    auto& guard = Place<Enemy>("Guard", 0, 5.5f, "rotation: [0, 180, 0], with: {range: 9}");
    EXPECT_EQ(guard.GetState(), EnemyState::Alert);
    EXPECT_NE(Host::Scenes::Active().Root().FindObject("Exclamation/Mark"), nullptr);

    ASSERT_TRUE(RunUntilState(guard, EnemyState::Wait));
    // Wait is the state in which the guard shoots, so the creature is in view here and the guard
    // has not left its place.
    EXPECT_TRUE(creature->IsUnderVision());
    EXPECT_TRUE(RunUntilCreatureIsHurt());
    EXPECT_THAT(guard.GetTransform().Position(), IsNear(Host::Vec3(0, 0, 5.5f), 0.2)) << "it stands still to shoot";

    creature->UpdateVisibilityForEnemy(false);
    ASSERT_TRUE(RunUntilState(guard, EnemyState::Chase));
    EXPECT_FALSE(creature->IsUnderVision());
    // A new alert does not pull a chasing guard away to another place: the state stays Chase.
    guard.Alert({9, 0, 9});
    EXPECT_EQ(guard.GetState(), EnemyState::Chase);
    EXPECT_EQ(ShotsDuring(0.5f), 0);

    ASSERT_TRUE(RunUntilState(guard, EnemyState::Confused));
    // It began at z 5.5, so it has walked at least 3 towards the creature's place before it is
    // Confused.
    EXPECT_LT(guard.GetTransform().Position().z, 2.5f) << "it went to where the creature was";
    EXPECT_TRUE(RunUntilState(guard, EnemyState::Patrol));
}

TEST_F(GuardTest, AGuardWhoIsAlertedWhileShootingStillLetsGoInTheEnd) {
    auto& vision = Place<EnemyVision>("Guard", 0, 4, "rotation: [0, 180, 0]");
    // In the first round the creature stays in sight for a second after the alert, in the second
    // it is hidden at once. Both use the same guard, which must find the creature again in
    // between.
    for (const float secondsInSightAfterAlert : {1.0f, 0.0f}) {
        creature->UpdateVisibilityForEnemy(true);
        ASSERT_TRUE(RunUntilState(*vision.GetEnemy(), EnemyState::Wait));
        vision.Alert(Host::Zero);
        RunFor(secondsInSightAfterAlert);

        creature->UpdateVisibilityForEnemy(false);
        // The guard gets a single frame to let go after the creature is hidden.
        RunFrames(1);
        EXPECT_FALSE(creature->IsUnderVision());
        EXPECT_EQ(ShotsDuring(0.6f), 0);
    }
}

TEST_F(GuardTest, AGuardWhoSeesItsTargetAgainSoonAfterLosingItStandsToShootAsBefore) {
    auto& vision = Place<EnemyVision>("Guard", 0, 4, "rotation: [0, 180, 0]");
    const Enemy& guard = *vision.GetEnemy();
    ASSERT_TRUE(RunUntilState(guard, EnemyState::Wait));

    // The alert takes the guard's eyes off the creature, which stands near enough to be caught again at once.
    vision.Alert(Host::Zero);
    ASSERT_EQ(guard.GetState(), EnemyState::Alert);
    // RunUntilState would allow 15, but this test is about a quick return, so the limit is 0.4.
    ASSERT_TRUE(RunUntil([&] { return guard.GetState() == EnemyState::Wait; }, 0.4f));
    const Host::Vec3 stand = guard.GetTransform().Position();
    RunFor(1);
    EXPECT_EQ(guard.GetState(), EnemyState::Wait);
    EXPECT_THAT(guard.GetTransform().Position(), IsNear(stand, 0.05));
}

TEST_F(GuardTest, AKilledGuardLetsGoAndItsRagdollComesToRest) {
    auto& guard = Place<Attackable>("Guard", 0, 4, "rotation: [0, 180, 0]");
    ASSERT_TRUE(RunUntilCreatureIsHurt());

    // The steps of a kill, in order: the ragdoll is switched on before the force is applied, and
    // the attack is settled last. The force points up and along positive z, and the bone it
    // returns is followed below.
    guard.PrepareForAttack(IAttackable::NoAnimation);
    guard.TurnOnRagdoll();
    const Host::Transform& bone = guard.AddForceToRagdoll({0, 600, 800}, Host::ForceMode::Force);
    guard.HandleAttack(false, false);

    EXPECT_FALSE(creature->IsUnderVision());
    // This check also gives the ragdoll its time to settle, so it has to come before the one for a
    // sleeping body.
    EXPECT_EQ(ShotsDuring(6), 0);
    EXPECT_TRUE(bone.GetObject().Find<Host::RigidBody>()->IsSleeping());
    EXPECT_GT(bone.Position().z, 5);
    EXPECT_NEAR(bone.Position().y, 0.3f, 0.3f);
}

TEST_F(GuardTest, RestsOffScreen) {
    auto& guard = Place<Enemy>("Guard", 0, -25, "children: {Path: {children: {P1: {position: [6, 0, 0]}}}}");
    EXPECT_FALSE(guard.Enabled());

    // Brings the creature within 4 of the guard, which then has to wake and walk most of its 6 to
    // the point.
    Teleport(0, -29);
    EXPECT_TRUE(RunUntil([&] { return guard.GetTransform().Position().x > 4; }));
}

TEST_F(GuardTest, AGuardStoppedInTheLastStepsToAPointComesToRest) {
    creature->UpdateVisibilityForEnemy(false);
    auto& guard = Place<Enemy>("Guard", 6, 0, "children: {Path: {children: {P1: {position: [0, 0, 2.5]}}}}");
    const Host::RigidBody& body = *guard.GetObject().Find<Host::RigidBody>();
    ASSERT_TRUE(RunUntil([&] { return Host::Length(body.Velocity()) > 0.3f; }, 4)) << "the body carries it at the end";

    guard.SetEnabled(false); // as when it leaves the screen, or is attacked
    const Host::Vec3 stop = guard.GetTransform().Position();
    RunFor(2);
    // A short slide of up to 0.3 is allowed after the stop, but no drifting on.
    EXPECT_THAT(guard.GetTransform().Position(), IsNear(stop, 0.3));
    EXPECT_LT(Host::Length(body.Velocity()), 0.01f);
}

TEST_F(GuardTest, ACameraStopsOnTheCreatureAndSendsTheGuardsWithinReach) {
    auto& near = Place<Enemy>("Guard", 3, 8);
    auto& far = Place<Enemy>("Guard", 0, 20);
    // Added to the camera's place at (0, 4), the points lie at (-5, 0), (5, 0) and (-5, 8) in x
    // and z. The stretch from the first to the second crosses x 0.
    const Host::Transform& spot =
        Place<CameraVision>("Camera", 0, 4,
                            "children: {Path: {children: {P1: {position: [-5, 0, -4]}, P2: {position: [5, 0, -4]}, "
                            "P3: {position: [-5, 0, 4]}}}}")
            .GetTransform();

    ASSERT_TRUE(RunUntilState(near, EnemyState::Alert));
    EXPECT_EQ(far.GetState(), EnemyState::Patrol);
    const Host::Vec3 stop = spot.Position();
    RunFor(2);
    EXPECT_EQ(spot.Position(), stop);
    EXPECT_LT(near.GetTransform().Position().z, 7.5f);

    Teleport(0, -10);
    RunFor(2.5f);
    // The camera was stopped on its way to P2. Once released it heads for P3, at (-5, 8), instead
    // of finishing that stretch.
    EXPECT_THAT(spot.Position(), IsNear(Host::Vec3(-5, 0, 8), 0.2)) << "it goes on to the point after next";
}

TEST_F(GuardTest, ANoisyFloorAlertsOnceUntilItHasCooledDown) {
    int alerts = 0;
    // With a range of 1 the guard cannot see the creature at z 0 or -5, so an alert counted here
    // comes from the noise.
    Place<EnemyVision>("Guard", 0, 8, "with: {range: 1}").onAlert.Add(&engine, [&] { ++alerts; });
    Place<NoiseZone>("Noise", 0, -5);
    const auto stepOnIt = [this] {
        // Onto the zone at z -5 and off it again to z 0, with 0.2 at each place. Two calls take
        // 0.8, which falls within the cooldown, while the wait of 4 further down outlasts it.
        for (const float z : {-5.0f, 0.0f}) {
            Teleport(0, z);
            RunFor(0.2f);
        }
    };

    stepOnIt();
    stepOnIt();
    EXPECT_EQ(alerts, 1);
    RunFor(4);
    stepOnIt();
    EXPECT_EQ(alerts, 2);
}

} // namespace

} // namespace Karvel::Scripts::Game::World
