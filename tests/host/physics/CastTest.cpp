/*
 * Fires rays, spheres and fans at spawned colliders and compares the hits with distances worked
 * out by hand. Queries see the scene as it stands at the call: objects are moved, resized or
 * switched off and cast at again without a frame between. Triggers are passed over, and so is a
 * shape that the cast starts inside.
 */
#include "host/physics/PhysicsTest.h"

namespace Testing {
namespace {

using namespace Host;
using CastTest = PhysicsTest;

TEST_F(CastTest, EveryShapeFollowsItsTransformAndIsPassedFromInside) {
    // The number is the distance to the near face of a shape placed at z = 10. The second box has
    // its centre turned to z = 9 and its half length of 1.5 turned along the ray, giving 7.5. The
    // sphere takes its largest scale, 4, so its radius is 2.
    const std::pair<const char*, float> surfaces[] = {
        {"BoxCollider: {size: [1, 1, 3]}, scale: 2", 7},
        {"BoxCollider: {size: [3, 1, 1], center: [1, 0, 0]}, rotation: [0, 90, 0]", 7.5f},
        {"SphereCollider: {radius: 0.5}, scale: [1, 4, 1]", 8},
        {"CapsuleCollider: {radius: 0.5, height: 4}", 9.5f},
        {"CapsuleCollider: {radius: 0.5, height: 4}, rotation: [90, 0, 0]", 8},
        {"ConvexCollider: {points: [[-1, -1, -1], [1, -1, -1], [0, 2, -1], [0, 0, 1]]}, scale: 2", 8},
    };
    for (const auto& [shape, distance] : surfaces) {
        SCOPED_TRACE(shape);
        Object& object = Spawn(fmt::format("{{position: [0, 0, 10], {}}}", shape));

        // The direction's length of 3 must not affect the distance reported.
        const auto ray = Physics::Raycast(Zero, Forward * 3.0f, 20);
        ASSERT_TRUE(ray);
        EXPECT_EQ(ray->collider, object.Find<Collider>());
        EXPECT_NEAR(ray->distance, distance, 0.005);
        EXPECT_THAT(ray->normal, IsNear(Back, 0.01));

        const auto sphere = Physics::SphereCast(Zero, 1, Forward, 20);
        ASSERT_TRUE(sphere);
        // The sphere's distance is that travelled by its centre, so it stops its radius of 1
        // earlier.
        EXPECT_NEAR(sphere->distance, distance - 1, 0.005);
        EXPECT_THAT(sphere->point, IsNear(Forward * distance, 0.02));

        EXPECT_FALSE(Physics::Raycast(Zero, Forward, distance - 0.1f));
        EXPECT_FALSE(Physics::Raycast(Forward * (distance + 0.2f), Forward, 20));
        EXPECT_FALSE(Physics::SphereCast(Forward * (distance - 0.5f), 1, Forward, 20));
        // This clears the way for the next shape.
        object.SetActive(false);
    }
}

TEST_F(CastTest, GivesTheNearestSolidOfItsLayersAsThingsStandNow) {
    Spawn("{position: [0, 0, 2], BoxCollider: {trigger: true}}");
    Object& far = Wall({0, 0, 9}, One);
    Object& body = Spawn(R"(
        position: [0, 0, 5]
        RigidBody: {kinematic: true}
        children: {Part: {layer: Wall, BoxCollider: {layer: Ghost}}})");

    EXPECT_EQ(Physics::Raycast(Zero, Forward, 20)->body, body.Find<RigidBody>());
    // The collider's own layer overrides that of its object: Part is on Wall, but its collider
    // counts as Ghost, so the ray goes on to the far wall.
    const auto wall = Physics::Raycast(Zero, Forward, 20, LayerMask::Of(Layers::Named("Wall")));
    EXPECT_EQ(wall->collider, far.Find<Collider>());
    EXPECT_EQ(wall->body, nullptr);
    EXPECT_FALSE(Physics::Raycast(Zero, Zero, 20));

    body.GetTransform().SetPosition({0, 0, 4});
    EXPECT_FLOAT_EQ(Physics::Raycast(Zero, Forward, 20)->distance, 3.5f);
    body.FindInChildren<BoxCollider>()->SetSize({1, 1, 2});
    EXPECT_FLOAT_EQ(Physics::Raycast(Zero, Forward, 20)->distance, 3);

    std::vector<Collider*> near;
    // The sphere reaches z = 3.1 and so just touches the box, whose face is at 3. The trigger
    // around its centre is left out.
    Physics::OverlapSphere({0, 0, 2}, 1.1f, LayerMask::All(), near);
    EXPECT_THAT(near, testing::ElementsAre(body.FindInChildren<Collider>()));

    body.FindInChildren<Collider>()->SetEnabled(false);
    EXPECT_FLOAT_EQ(Physics::Raycast(Zero, Forward, 20)->distance, 8.5f);
}

TEST_F(CastTest, AFanGivesWhatItsRaysWould) {
    Spawn("{position: [2, 0, 5], rotation: [0, 30, 0], BoxCollider: {size: [2, 2, 1]}}");
    Spawn("{position: [-2, 0, 4], CapsuleCollider: {}}");
    Wall({-6, 0, 7}, {6, 2, 1});
    std::vector<Vec3> directions;
    for (float angle = -60; angle <= 60; angle += 2) {
        directions.push_back(AngleAxis(angle, Up) * Forward);
    }
    std::vector<float> distances(directions.size());
    Physics::RaycastFan(Zero, directions, 9, LayerMask::All(), distances);

    for (std::size_t i = 0; i < directions.size(); ++i) {
        const auto hit = Physics::Raycast(Zero, directions[i], 9);
        // A ray that hits nothing reports the full range of 9.
        EXPECT_NEAR(distances[i], hit ? hit->distance : 9, 0.001) << i;
    }
    // Makes sure that the fan had both misses and near hits, or the comparison would prove little.
    EXPECT_THAT(distances, testing::AllOf(testing::Contains(9), testing::Contains(testing::Lt(4.5f))));
}

} // namespace
} // namespace Testing
