/*
 * Poses a small puppet with the animator and checks blending, one-shot states, loop timing and
 * behaviour out of view, then measures a path by its length. The fixture spawns the puppet from a
 * text and keeps references to the parts that the clips move. Clips work relative to the rest
 * pose, so the expected values combine the puppet's own transform with the clip's.
 */
#include "host/animation/Animator.h"
#include "host/animation/BezierPath.h"
#include "support/HostTest.h"

namespace Testing {
namespace {

using namespace Host;

constexpr int Speed = Animator::Id("Speed");
constexpr int Attack = Animator::Id("Attack");
constexpr int Rest = Animator::Id("Rest");

// Move mixes Idle at speed 0 with Walk at speed 2. Strike runs once for 0.5 seconds, fades in over
// 0.2 and then hands back to Move.
constexpr const char* Puppet = R"(
    Animator:
      animations:
        clips:
          Idle: {}
          Walk: {length: 1, position: {Leg: [[0, 0, 1], [0, 0, -1]], Tail: [1]}}
          Strike: {length: 0.5, loop: false, rotation: {Arm: {0: 0, 0.5: [0, 60, 0]}}, scale: {Arm: [1.5]}}
        states:
          Move: {blend: Speed, clips: [[0, Idle], [2, Walk]]}
          Strike: {clip: Strike, fade: 0.2, next: Move}
        triggers: {Attack: Strike, Rest: Move}
    children:
      Leg: {position: [0, 1, 0]}
      Arm: {rotation: [0, 30, 0], scale: 2})";

class AnimationTest : public HostTest {
protected:
    /// How far the leg reaches forward, and how often it passes the middle on its way there.
    std::pair<float, int> MeasureStride(float seconds) {
        float reach = 0;
        int strides = 0;
        // Counts whole steps rather than adding up time, so rounding can't add or drop a frame.
        for (int left = RoundToInt(seconds / Time::StepLength); left > 0; --left) {
            const float before = leg.LocalPosition().z;
            RunFrames(1);
            reach = std::max(reach, leg.LocalPosition().z);
            // Only the passage from behind to in front counts, which happens once in each cycle.
            strides += before < 0 && leg.LocalPosition().z >= 0 ? 1 : 0;
        }
        return {reach, strides};
    }

    // Members are initialised in the order of their declaration, so the puppet must come before
    // the parts that are looked up in it.
    Object& puppet = Spawn(Puppet);
    Animator& animator = *puppet.Find<Animator>();
    Transform& leg = puppet.FindObject("Leg")->GetTransform();
    Transform& arm = puppet.FindObject("Arm")->GetTransform();
};

TEST_F(AnimationTest, ABlendMixesItsClipsAndHurriesBeyondTheLast) {
    // Speed 1 lies halfway between the clips and gives half the reach. Speed 6 is three times the
    // last clip's 2, so the reach stays at 1 while 4 seconds hold 12 strides and not 4.
    for (const auto& [speed, reach, strides] : {std::tuple(1.0f, 0.5f, 4), {2, 1, 4}, {6, 1, 12}}) {
        animator.SetFloat(Speed, speed);
        RunFor(1);
        EXPECT_THAT(MeasureStride(4), testing::Pair(testing::FloatNear(reach, 0.03f), strides)) << speed;
        // The clip's height is 0 throughout, so the leg keeps its rest height of 1 only because
        // positions are added to the rest pose.
        EXPECT_EQ(leg.LocalPosition().y, 1);
    }
}

TEST_F(AnimationTest, ATriggerFadesToAOneShotThatReturns) {
    animator.SetTrigger(Attack);
    // A trigger withdrawn before the next frame has no effect, and an unknown one is ignored.
    animator.ResetTrigger(Attack);
    animator.SetTrigger(Animator::Id("Unknown"));
    RunFrames(1);
    EXPECT_EQ(animator.StateName(), "Move");

    animator.SetTrigger(Attack);
    RunFor(0.1f);
    // Rest scale 2 times the clip's 1.5 is 3. Halfway through the fade of 0.2 the arm is midway
    // between 2 and 3.
    EXPECT_THAT(arm.LocalScale(), IsNear(Vec3(2.5f), 0.01));
    RunFor(0.3f);
    EXPECT_THAT(arm.LocalScale(), IsNear(Vec3(3), 0.001));
    // The rest yaw of 30 and the clip's 60 add up to a right angle.
    EXPECT_THAT(arm.Forward(), IsNear(Right, 0.001));
    RunFor(0.3f);
    // 0.7 seconds after the trigger the clip of 0.5 is over, and the arm is back at its rest yaw
    // of 30.
    EXPECT_EQ(animator.StateName(), "Move");
    EXPECT_THAT(arm.Forward(), IsNear(AngleAxis(30, Up) * Forward, 0.001));
}

TEST_F(AnimationTest, LoopsStartOutOfStepAndRunOnThroughTheirOwnTrigger) {
    Object& twin = Spawn(Puppet);
    for (Animator* each : {&animator, twin.Find<Animator>()}) {
        each->SetFloat(Speed, 2);
    }
    RunFor(1);
    const Vec3 before = leg.LocalPosition();
    // Two puppets spawned alike must not walk in step.
    EXPECT_GT(Distance(twin.FindObject("Leg")->GetTransform().LocalPosition(), before), 0.01f);
    animator.SetTrigger(Rest);
    // One second is exactly one cycle of Walk, so the leg is back where it was, unless the trigger
    // has started the loop again from its beginning.
    RunFor(1);
    EXPECT_THAT(leg.LocalPosition(), IsNear(before, 0.001));

    animator.SetEnabled(false);
    // Less than a whole cycle, so a leg that still moved would be seen elsewhere.
    RunFor(0.3f);
    EXPECT_THAT(leg.LocalPosition(), IsNear(before, 0.001));
}

TEST_F(AnimationTest, OutOfViewItKeepsTimeWithoutPosing) {
    Transform& camera = Spawn("{position: [100, 0, -20], Camera: {}}").GetTransform();
    animator.SetTrigger(Attack);
    RunFor(0.3f);
    // Compared exactly: no pose at all may have been written while the camera looked elsewhere.
    EXPECT_EQ(arm.LocalScale(), Vec3(2));
    camera.SetPosition({0, 0, -20});
    // A single frame in view is enough to show the strike where it would have been by now, since
    // its time ran on unseen.
    RunFrames(1);
    EXPECT_THAT(arm.Forward(), IsNear(Right, 0.001));
}

TEST_F(AnimationTest, APathIsMeasuredByItsLength) {
    const BezierPath& path =
        *Spawn("{position: [0, 1, 0], BezierPath: {points: [[0, 0, 0], [0, 0, 1], [6, 0, 7], [0, 0, 13], [0, 0, 14]]}}")
             .Find<BezierPath>();
    // Shares outside 0 to 1 are held at the ends, and the object's height of 1 is added to the
    // points.
    EXPECT_THAT(path.PointAt(-1), IsNear(Vec3(0, 1, 0), 0.001));
    EXPECT_THAT(path.PointAt(0.5f), IsNear(Vec3(6, 1, 7), 0.001));
    EXPECT_THAT(path.PointAt(2), IsNear(Vec3(0, 1, 14), 0.001));
    // Equal shares must cover equal distances, on the short straight start as well as on the long
    // curve.
    EXPECT_NEAR(Distance(path.PointAt(0), path.PointAt(0.02f)), Distance(path.PointAt(0.2f), path.PointAt(0.22f)),
                0.01);
}

} // namespace
} // namespace Testing
