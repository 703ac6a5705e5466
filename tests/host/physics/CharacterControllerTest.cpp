/*
 * Walks a character controller into walls, steps, slopes, loose crates and a hinged door. Walk
 * issues one SimpleMove per frame, and the tests judge where the walker ends up. The expected
 * places follow from its radius of 0.5 and the faces of what it meets.
 */
#include "host/physics/PhysicsTest.h"

namespace Testing {
namespace {

using namespace Host;

class CharacterControllerTest : public PhysicsTest {
protected:
    void Walk(const Vec3& velocity, float seconds) {
        // The quotient is rounded because a float division can land just below a whole number of
        // steps.
        for (int left = RoundToInt(seconds / Time::StepLength); left > 0; --left) {
            RunFrames(1);
            walker.SimpleMove(velocity);
        }
    }

    Object& floor = Floor();
    CharacterController& walker = *Spawn("CharacterController: {center: [0, 1, 0]}").Find<CharacterController>();
};

TEST_F(CharacterControllerTest, FallsWalksAndSlidesAlongWalls) {
    Wall({0, 1, 3}, {40, 2, 0.05f});
    walker.GetTransform().SetPosition({0, 2, 0});
    // The upward part of the velocity is ignored: in 0.3 s the walker falls about 0.45 from y = 2,
    // as if nothing were asked.
    Walk(Up, 0.3f);
    EXPECT_NEAR(At(walker).y, 1.55f, 0.05);
    EXPECT_FALSE(walker.IsGrounded());
    Walk(Zero, 1);
    EXPECT_TRUE(walker.IsGrounded());
    EXPECT_EQ(walker.Velocity(), Zero);

    // At 90 a second a step covers 1.5, far more than the wall's thickness of 0.05, yet the walker
    // must stop before it and keep its sideways speed.
    Walk({3, 0, 90}, 1);
    EXPECT_THAT(At(walker), IsNear(Vec3(3, 0, 2.47f), 0.03));
    EXPECT_THAT(walker.Velocity(), IsNear(Right * 3.0f, 0.01));

    Wall({5, 1, 0}, {1, 2, 40});
    // The second wall closes the corner, its face at 4.5, so no direction is left and the velocity
    // drops to zero.
    Walk({3, 0, 3}, 1);
    EXPECT_THAT(At(walker), IsNear(Vec3(4, 0, 2.47f), 0.03));
    EXPECT_THAT(walker.Velocity(), IsNear(Zero, 0.01));
}

TEST_F(CharacterControllerTest, TakesLowStepsAndGentleSlopesOnly) {
    // The boxes are centred on y = 0, so the steps are 0.25 and 0.4 high; the slopes are 30 and 55
    // degrees.
    const std::pair<const char*, bool> obstacles[] = {
        {"position: [0, 0, 7], BoxCollider: {size: [9, 0.5, 10]}", true},
        {"position: [0, 0, 7], BoxCollider: {size: [9, 0.8, 10]}", false},
        {"position: [0, 0, 2], rotation: [-30, 0, 0], BoxCollider: {size: [9, 0.1, 20]}", true},
        {"position: [0, 0, 2], rotation: [-55, 0, 0], BoxCollider: {size: [9, 0.1, 20]}", false},
    };
    for (const auto& [obstacle, isTaken] : obstacles) {
        SCOPED_TRACE(obstacle);
        Object& object = Spawn(fmt::format("{{{}}}", obstacle));
        walker.GetTransform().SetPosition(Zero);
        Walk(Forward * 3.0f, 1.5f);
        EXPECT_EQ(At(walker).z > 3.5f, isTaken);
        EXPECT_EQ(At(walker).y > 0.2f, isTaken);
        object.Destroy();
    }
}

TEST_F(CharacterControllerTest, IsPushedOutOfWhatItOverlaps) {
    Wall({8, 5, 0}, {6, 20, 40});
    // The wall begins at x = 5, so the walker starts inside it and has three steps to get out to
    // 4.5.
    walker.GetTransform().SetPosition({6.2f, 0, 0});
    floor.GetTransform().SetPosition({0, 0.2f, 0});
    Walk(Zero, 0.05f);
    EXPECT_THAT(At(walker), IsNear(Vec3(4.5f, 0.3f, 0), 0.03));
}

TEST_F(CharacterControllerTest, ShovesLooseBodiesWithoutSlowing) {
    Object& crate = Spawn("{position: [0, 0.5, 2], BoxCollider: {}, RigidBody: {asleep: true}}");
    Walk(Forward * 5.0f, 1);
    EXPECT_NEAR(At(walker).z, 5, 0.01);
    EXPECT_GT(At(crate).z, 5.8f);
}

TEST_F(CharacterControllerTest, OpensADoorToItsLimitOnceItIsUnlocked) {
    Object& door = Spawn(R"(
        position: [-1.5, 0, 3]
        BoxCollider: {size: [3, 2, 0.2], center: [1.5, 1.1, 0]}
        RigidBody: {kinematic: true, gravity: false}
        HingeJoint: {limits: [-80, 20]})");
    Walk(Forward * 6.0f, 1);
    // The locked door's face is at z = 2.9, less the radius.
    EXPECT_NEAR(At(walker).z, 2.4f, 0.03);

    door.Find<RigidBody>()->SetKinematic(false);
    Walk(Forward * 6.0f, 2);
    EXPECT_GT(At(walker).z, 13);
    EXPECT_THAT(At(door), IsNear(Vec3(-1.5f, 0, 3), 0.02));
    EXPECT_THAT(door.GetTransform().Up(), IsNear(Up, 0.01));
    // The door swings away from the walker and stays near its limit of -80, with its hinge in
    // place.
    EXPECT_NEAR(DeltaAngle(0, EulerAngles(door.GetTransform().Rotation()).y), -75, 7);
}

} // namespace
} // namespace Testing
