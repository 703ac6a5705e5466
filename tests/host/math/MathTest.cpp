/*
 * Pins down the conventions of vectors, rotations, curves and transforms that other code builds
 * on. Pure functions are compared with hand-worked values, while the transform test spawns real
 * objects and moves them between parents.
 */
#include "support/HostTest.h"

namespace {

using namespace Host;
using Testing::IsNear;

TEST(MathTest, SpaceIsLeftHandedAndEulerAnglesApplyAboutZThenXThenY) {
    EXPECT_THAT(Euler({0, 90, 0}) * Forward, IsNear(Right, 1e-5));
    EXPECT_THAT(Euler({90, 0, 0}) * Forward, IsNear(Down, 1e-5));
    // Right turns to Up about Z, to Forward about X and back to Right about Y; another order ends
    // elsewhere.
    EXPECT_THAT(Euler({90, 90, 90}) * Right, IsNear(Right, 1e-5));
    EXPECT_THAT(EulerAngles(Euler({55, -20, 10})), IsNear(Vec3(55, 340, 10), 1e-2));
    // At a pitch of 90 the angles are ambiguous, so the rotations are compared instead.
    EXPECT_LT(Angle(Euler(EulerAngles(Euler({90, 30, 10}))), Euler({90, 30, 10})), 0.2f);
    EXPECT_LT(Angle(LookRotation({1, -1, 0}), Euler({45, 90, 0})), 0.2f);
}

TEST(MathTest, DegenerateInputGivesTameResults) {
    EXPECT_EQ(Normalized(Vec3(0.00001f, 0, 0)), Zero);
    EXPECT_EQ(LookRotation(Zero), Identity);
    EXPECT_THAT(LookRotation(Up) * Forward, IsNear(Up, 1e-5));
    EXPECT_THAT(FromToRotation(Up, Down) * Up, IsNear(Down, 1e-5));
    // The factor is clamped to 1, and below, halves round to the even neighbour.
    EXPECT_EQ(Lerp(2.0f, 4.0f, 7), 4);
    EXPECT_EQ(std::tuple(RoundToInt(2.5f), RoundToInt(3.5f), RoundToInt(-2.5f)), std::tuple(2, 4, -2));
    EXPECT_EQ(RoundToInt(1e30f), std::numeric_limits<int>::max());
}

TEST(MathTest, ACurvePassesThroughItsKeysWithoutOvershoot) {
    const Curve curve({{0, 0}, {0.1f, 1}, {0.9f, 1}, {1, 0}});
    for (float time = -1; time < 2; time += 0.01f) {
        EXPECT_THAT(curve.Evaluate(time), testing::AllOf(testing::Ge(0), testing::Le(1)));
    }
    EXPECT_EQ(curve.Evaluate(0.1f), 1);
    EXPECT_EQ(Curve().Evaluate(0.3f), 0.3f);
}

using TransformTest = Testing::HostTest;

TEST_F(TransformTest, WorldPlacesFollowParentsAndSurviveReparenting) {
    Object& parent =
        Spawn("{position: [1, 0, 0], rotation: [0, 90, 0], scale: 2, children: {Child: {position: [0, 0, 1]}}}");
    Object& child = *parent.Children()[0];
    // The child's offset of 1 is doubled and turned to the right: 1 + 2 = 3.
    EXPECT_THAT(child.GetTransform().Position(), IsNear(Vec3(3, 0, 0), 1e-5));

    child.GetTransform().SetPosition({5, 6, 7});
    child.SetParent(Object::Create("Other"));
    // Moving the former parent would drag the child along if it were still attached.
    parent.GetTransform().SetLocalPosition(Zero);
    EXPECT_THAT(child.GetTransform().Position(), IsNear(Vec3(5, 6, 7), 1e-5));
    EXPECT_THAT(child.GetTransform().Scale(), IsNear(Vec3(2), 1e-5));

    // A scale of zero has no inverse, so the child collapses onto its parent's origin.
    parent.GetTransform().SetLocalScale(0);
    child.SetParent(parent);
    EXPECT_THAT(child.GetTransform().Position(), IsNear(Zero, 1e-5));
}

} // namespace
