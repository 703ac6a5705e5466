/*
 * Drives a live creature through the scene and checks what its legs, body and camera do from frame
 * to frame. The tests start play, steer, let simulated time pass and then read positions straight
 * from the running scene. Several put a foot or the body by hand where ordinary walking would
 * rarely bring it, and watch how the legs recover. Distances in the checks follow from the size
 * and offset of the walls that the same test has placed, so the two must be changed together.
 */
#include "creature/CreatureTest.h"
#include "creature/body/VisualTargetSizeUpdater.h"
#include "creature/camera/CameraTurning.h"
#include "creature/camera/FollowingCamera.h"
#include "creature/legs/LegRenderer.h"
#include "host/physics/Collider.h"
#include "host/physics/Physics.h"

namespace Testing {
namespace {

using WalkingTest = CreatureTest;

TEST_F(WalkingTest, FeetStayPlantedInARingWhileTheBodyGlides) {
    Play();
    Steer({0, 1});
    RunFor(0.7f);
    const auto legs = Hero().Legs().first(Hero().CurrentSettings().LegsCount());
    // Holds the feet as they stood one frame earlier. It is filled before the loop so that the
    // first frame has something to be compared with.
    std::vector<Host::Vec3> feet;
    for (const auto& leg : legs) {
        feet.push_back(leg->EndPoint().Position());
    }

    for (int frame = 0; frame < 40; ++frame) {
        RunFrames(1);
        EXPECT_NEAR(Position().y, Hero().CurrentSettings().LegsStartHeight(), 0.05);
        int moved = 0;
        Host::Vec3 middle = Host::Zero;
        for (std::size_t i = 0; i < legs.size(); ++i) {
            const Host::Vec3 foot = legs[i]->EndPoint().Position();
            // The exchange stores the new position and hands back the old one, so each comparison
            // spans exactly one frame. The feet are compared exactly: a planted foot must not
            // drift at all.
            moved += std::exchange(feet[i], foot) != foot;
            // Summing each foot's share gives the mean of the ring.
            middle += foot / static_cast<float>(legs.size());
        }
        // The body glides on while the rest of the feet hold their ground, so no more than two may
        // change place within one frame.
        EXPECT_LE(moved, 2);
        EXPECT_THAT(Host::Flat(middle), IsNear(Host::Flat(Position()), 1.2));
    }
}

TEST_F(WalkingTest, ItClimbsAWallAndComesDownTheFarSide) {
    Play();
    // The box is 2.6 high with its centre at 1.3, so it stands on the floor and its top is at 2.6,
    // the height that the body must exceed when it is past the wall's middle.
    const Host::Vec3 wall = Place("{layer: Wall, BoxCollider: {size: [12, 2.6, 1], center: [0, 1.3, 0]}}", {0, 0, 2})
                                .GetTransform()
                                .Position();
    Steer({0, 1});
    ASSERT_TRUE(RunUntil([&] { return Position().z > wall.z; }, 2));
    EXPECT_GT(Position().y, 2.6f);
    // Being back within 0.05 of walking height means that the body has come down the far side.
    // Only then must the climbing state have ended.
    ASSERT_TRUE(RunUntil([] { return Position().y < Hero().CurrentSettings().LegsStartHeight() + 0.05f; }, 2));
    EXPECT_FALSE(Hero().IsClimbing());
}

TEST_F(WalkingTest, FeetLeftOnAWallsTopLetGoOfItRatherThanClingToTheFarFace) {
    Play();
    // The creature has come down the wall's far side, a step beyond it, and its feet are still on the top.
    const Host::Vec3 face = Host::Flat(Position()) + Host::Vec3(0, 0, -1);
    // The wall's centre is 1.5 behind the creature and half its depth is 0.5, which puts the near
    // face at -1, where `face` lies.
    Place("{layer: Wall, BoxCollider: {size: [12, 2.6, 1], center: [0, 1.3, 0]}}", {0, 0, -1.5});
    const auto legs = Hero().Legs().first(Hero().CurrentSettings().LegsCount());
    for (std::size_t i = 0; i < legs.size(); ++i) {
        // The feet stand in a row 0.2 apart, beginning at -0.8, at the height of the top and 0.6
        // in from the face, so they rest on the wall and not on its edge.
        legs[i]->EndPoint().SetPosition(face + Host::Vec3(static_cast<float>(i) * 0.2f - 0.8f, 2.6f, -0.6f));
    }
    Steer({0, 1});
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames(1);
        // A foot counts as clinging when it is within 0.15 of the face and clearly between floor
        // and top. The bounds 0.2 and 2.55 leave out feet that stand on the floor or still on the
        // top at 2.6.
        const auto onTheFace = std::ranges::count_if(legs, [&](const auto& leg) {
            const Host::Vec3 foot = leg->EndPoint().Position();
            return std::abs(foot.z - face.z) < 0.15f && foot.y > 0.2f && foot.y < 2.55f;
        });
        // Up to two are tolerated, since a foot on its way down may pass close by the face.
        EXPECT_LE(onTheFace, 2) << "in frame " << frame;
    }
}

TEST_F(WalkingTest, ALegThatALeapCaughtMidStepGoesAtOnceWhenTheLeapEnds) {
    Play();
    Steer({0, 1});
    RunFor(0.5f);
    const auto legs = Hero().Legs().first(Hero().CurrentSettings().LegsCount());
    // The first star opens the iterator and the second the pointer that the span holds.
    Leg& leg = **std::ranges::find_if(legs, [](const auto& candidate) { return candidate->CanMove(); });
    // The leg sets off on a step, and before its foot comes down the body has leapt far ahead.
    leg.EndPoint().SetPosition(Host::Flat(Position()) - Host::Vec3(0, 0, 1.5f));
    // The step must really be under way before the body is moved: the tick reports the start, and
    // a leg in mid step says that it can't move.
    ASSERT_TRUE(leg.Tick());
    ASSERT_FALSE(leg.CanMove());
    // The foot was 1.5 behind the body, so a leap of 6 leaves it about 7.5 behind, far outside the
    // 3.5 allowed below.
    Hero().GetTransform().SetPosition(Position() + Host::Vec3(0, 0, 6));
    leg.CatchUp();
    for (int frame = 0; frame < 10; ++frame) {
        // The check comes before the frame is run, so the first pass looks at what CatchUp alone
        // has done, and the later ones make sure that the foot does not fall back again.
        EXPECT_LT(Host::Distance(Host::Flat(leg.EndPoint().Position()), Host::Flat(Position())), 3.5f)
            << "in frame " << frame;
        RunFrames(1);
    }
}

TEST_F(WalkingTest, AFootLeftBehindAWallByACreatureThatStopsIsNotDrawnThroughIt) {
    Play();
    Leg& leg = *Hero().Legs().front();
    // The creature has stopped just round a corner, and the foot lies close behind the wall's end.
    const Host::Vec3 hip = Host::Flat(leg.StartPointLogic().Position());
    const Host::Vec3 foot = hip + Host::Vec3(0, 0, 1.5f);
    // Place takes an offset from the creature, hence the subtraction of its position. The wall is
    // 0.1 thick and 1.3 ahead of the hip, so it fills 1.25 to 1.35 and the foot at 1.5 is just
    // beyond it.
    Place("{layer: Wall, BoxCollider: {size: [3, 2.6, 0.1], center: [0, 1.3, 0]}}",
          hip - Host::Flat(Position()) + Host::Vec3(0, 0, 1.3f));
    leg.EndPoint().SetPosition(foot);
    // There is no steering here: the leg has to put itself right while the creature stands still.
    RunFor(0.5f);
    const Host::Vec3 toFoot = leg.HipToFoot();
    // The ray stops 0.1 short of the foot, so that the surface the foot rests on is not taken for
    // an obstacle. Inverting the ignored layers leaves those that can block a leg.
    EXPECT_FALSE(Host::Physics::Raycast(leg.StartPointLogic().Position(), toFoot, Host::Length(toFoot) - 0.1f,
                                        ~leg.IgnoreLayers()));
    EXPECT_LT(leg.EndPoint().Position().z, hip.z + 1.35f) << "it is no longer beyond the wall";
}

TEST_F(WalkingTest, AHipThatSeesNothingTowardsAFootholdPutsTheFootDownInTheRing) {
    Play();
    RunFor(0.2f);
    Leg& leg = *Hero().Legs().front();
    // The body is too far above the floor to see the foothold ahead, so a wide cast down the leg's own axis finds
    // the floor at the leg's place in the ring.
    Host::Transform& hip = leg.StartPointLogic();
    hip.SetPosition(hip.Position() + Host::Vec3(0, 12, 0));
    // The foot is put 4 behind the hip, so that it has to be given a new place.
    leg.EndPoint().SetPosition(Host::Flat(hip.Position()) - Host::Vec3(0, 0, 4));
    leg.UpdatePositionByDistance(false, {0, 0, 1});
    const Host::Vec3 foot = leg.EndPoint().Position();
    EXPECT_NEAR(foot.y, 0, 0.01);
    // The foot must come down below the raised hip, within the ring's size, and not at the
    // foothold ahead.
    EXPECT_LT(Host::Distance(foot, Host::Flat(hip.Position())), Hero().CurrentSettings().EndPointsParentSize());
    EXPECT_THAT(leg.EndPointNormal(), IsNear(Host::Up, 0.01));
}

TEST_F(WalkingTest, ACreatureThatBoughtSpeedIsHeardAtMostSixStepsASecond) {
    Play({.record = R"({"UpgradesData": {"UpgradeDatas": [{"Id": 0, "Level": 30}]},
                        "SkinsData": {"SkinDatas": [{"Id": 0, "IsUnlocked": true, "UpgradeLevel": 6}]}})"});
    // Empties the journal of what the start has written, so that the first second counts its own
    // steps only.
    TakeJournal();
    for (int second = 0; second < 4; ++second) {
        // Two halves of half a second make one second, and the sharp turn between them keeps the
        // feet busy.
        for (const Host::Vec2& steering : {Host::Vec2{1, 0}, Host::Vec2{-1, 0.3f}}) {
            Steer(steering);
            RunFor(0.5f);
        }
        const auto steps = std::ranges::count_if(
            TakeJournal(), [](const std::string& call) { return call.starts_with("sound CreatureStep"); });
        // The lower bound keeps a creature that has fallen silent from passing.
        EXPECT_GE(steps, 2) << "in second " << second;
        EXPECT_LE(steps, 6) << "in second " << second;
    }
}

TEST_F(WalkingTest, InAWayNarrowerThanTheRingTheFeetKeepToItsFloor) {
    Play();
    for (const float side : {-1.0f, 1.0f}) {
        // Each wall is 2 wide with its centre 3 to the side, so the inner faces are at 2 on either
        // hand. Along the way they reach from 2 to 16, and the walk is watched up to 14, before
        // the exit can have a say.
        Place("{layer: Wall, BoxCollider: {size: [2, 2.6, 14], center: [0, 1.3, 0]}}", {side * 3, 0, 9});
    }
    const auto legs = Hero().Legs().first(Hero().CurrentSettings().LegsCount());
    Steer({0, 1});
    ASSERT_TRUE(RunUntil([] { return Position().z > 6; }, 3));
    while (Position().z < 14) {
        RunFrames(1);
        for (const auto& leg : legs) {
            const Host::Vec3 foot = leg->EndPoint().Position();
            // Feet that have not yet properly entered the way may still stand on the floor in
            // front of the walls, so they are not judged.
            if (foot.z > 2.5f) {
                EXPECT_LT(foot.y, 0.1f) << foot.x << " " << foot.z;
                // The inner face is at 2, and 0.05 is left for rounding.
                EXPECT_LT(std::abs(foot.x), 2.05f) << foot.x << " " << foot.z;
            }
        }
    }
}

TEST_F(WalkingTest, AnInterruptedShowStillCompletesButAHideThatIsWaitingDoesNot) {
    Start();
    LegRenderer& limb = Hero().Legs().front()->GetLegRenderer();
    std::string calls;
    // Begins from a limb that is wholly hidden, so that the first show has its full length to go.
    limb.HideLegWithDuration(0, 0);
    limb.ShowLegWithDuration(1, {&engine, [&calls] { calls += "shown "; }});
    RunFor(0.5f);
    // The show is half done here. Its callback must still be heard, while this hide is overtaken
    // by the next show before it begins, and so never reports.
    limb.HideLegWithDuration(0.1f, 1, {&engine, [&calls] { calls += "hidden "; }});
    limb.ShowLegWithDuration(1, {&engine, [&calls] { calls += "again"; }});
    // From half drawn, a show of 1 has 0.5 left to run, which fits into 0.55. Were it to start
    // from nothing, "again" would not be there yet.
    RunFor(0.55f);
    EXPECT_EQ(calls, "shown again") << "a half drawn limb needs half the time";
}

TEST_F(WalkingTest, ThePreciseSchedulerAlsoKeepsTheFeetUpAndABoxCanFollowThem) {
    Play();
    // A second creature joins the one already playing. It gives up its cameras and fever visuals,
    // and has LegUpdaterPrecise in place of LegUpdater.
    Host::Object& other = Spawn(R"(
        include: [Scenes/Creature]
        children:
          FeverVisuals: remove
          CameraRig: remove
          MainCamera: remove
          CreatureContainer/Creature:
            LegUpdater: remove
            LegUpdaterPrecise: {creature: ., legs: Legs/*}
            CharacterController: {radius: 0.3}
          Bounds: {BoxCollider: {trigger: true}, VisualTargetSizeUpdater: {creature: CreatureContainer/Creature, boxCollider: .}}
    )");
    Steer({0, 1});
    RunFor(1.5f);
    const auto& bounds = *other.FindObject("Bounds");
    EXPECT_THAT(bounds.GetTransform().Position(),
                IsNear(other.FindInChildren<Creature>()->GetTransform().Position(), 2.5));
    // Nearness alone would hold if neither had moved, so the box must also have travelled with the
    // creature.
    EXPECT_GT(bounds.GetTransform().Position().z, 4);
    EXPECT_GT(bounds.Find<Host::BoxCollider>()->Size().x, 2);
}

TEST_F(WalkingTest, TheCameraTurnsAtAZoneAndARotatorSwaysWithTheSteering) {
    Play();
    // The zone is laid where the creature stands, so it is entered without walking there.
    Place(
        "{layer: CreatureZone, BoxCollider: {size: 2, trigger: true}, CameraAngleChanger: {newYAngle: 90, duration: "
        "0.2}}",
        Host::Zero);
    const Host::Transform& swayed = Spawn("CameraRotator: {rotationDuration: 0.1}").GetTransform();
    for (const float side : {1.0f, -1.0f}) {
        Steer({side, 0});
        RunFor(0.6f);
        // The signed difference makes a yaw of 340 count as -20, so one formula serves both sides.
        EXPECT_NEAR(Host::DeltaAngle(0, Host::EulerAngles(swayed.Rotation()).y), 20 * side, 0.1);
    }
    // The turn of 0.2 is long over after two runs of 0.6, and steering to either side must have
    // left the camera's angle alone.
    EXPECT_THAT(Host::EulerAngles(Service<FollowingCamera>().GetTransform().Rotation()),
                IsNear(Host::Vec3(55, 90, 0), 0.1));
}

} // namespace
} // namespace Testing
