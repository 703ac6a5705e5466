/*
 * Checks what an enemy's eye can see and the mesh that shows its view on screen. The first test
 * asks EnemyVision directly about a target at chosen places; the others spawn a VisionCone for a
 * vision and compare its mesh vertices with rays worked out by hand. Walls are boxes on the Wall
 * layer, and SpawnWall places them before the cone, so that they are there when its rays are cast.
 */
#include <fmt/format.h>

#include "host/render/MeshRenderer.h"
#include "support/GameTest.h"
#include "world/vision/EnemyVision.h"
#include "world/vision/VisionCone.h"

namespace Karvel::Scripts::Game::World {

namespace {

using Testing::IsNear;

class VisionTest : public Testing::GameTest {
protected:
    /// An eye at the origin that looks along z, with a cone of the given settings.
    VisionCone& SpawnCone(float angle, std::string_view fields, bool recalculates = true) {
        // The vision is set up first because the cone is initialized from it. The leading 10 is
        // the range, which is the length of an uncut ray in the tests below.
        auto& vision = *Spawn("EnemyVision: {}").Find<EnemyVision>();
        vision.Initialize(10, angle, 1, recalculates, true);
        auto& cone = *Spawn(fmt::format("VisionCone: {{{}}}", fields)).Find<VisionCone>();
        cone.Initialize(vision, recalculates);
        RunFrames(1);
        return cone;
    }

    /// It covers the right half of the view, with its face at the given distance.
    static void SpawnWall(float distance) {
        // The box is 10 wide around x 5.1, so it begins at x 0.1 and leaves the ray straight ahead
        // free. It is 1 thick, hence the half added to z: for a distance of 6 it fills z 6 to 7.
        Spawn(
            fmt::format("{{layer: Wall, position: [5.1, 0, {}], BoxCollider: {{size: [10, 4, 1]}}}}", distance + 0.5f));
    }

    static const std::vector<Host::MeshVertex>& VerticesOf(const Host::MeshRenderer& renderer) {
        return renderer.GetMesh()->Data().vertices;
    }
};

TEST_F(VisionTest, SeesWhatIsInTheConeOrTouchingUnlessAWallHidesIt) {
    auto& vision = *Spawn("EnemyVision: {touch_range: 2, vision_height_below: 3}").Find<EnemyVision>();
    SpawnWall(6);
    // A thin wall from x 0.9 to 1.1, between the eye and the target that stands at x 1.6.
    Spawn("{layer: Wall, position: [1, 0, 0], BoxCollider: {size: [0.2, 4, 1]}}");
    // The collider sits on a child, so a ray that ends on it must still count as having reached
    // the target.
    Host::Object& target = Spawn("children: {Body: {SphereCollider: {radius: 0.2}}}");

    const struct {
        const char* where;
        Host::Vec3 position;
        bool isSeen;
    } cases[] = {
        {"ahead, where the ray ends on its own body", {0, 0, 5}, true},
        {"just inside the angle", {-4.9f, 0, 5}, true},
        {"just outside the angle", {-5.1f, 0, 5}, false},
        {"exactly at the range", {0, 0, 10}, false},
        {"exactly at the upper limit", {0, 1, 5}, false},
        {"below the eye", {0, -2.9f, 5}, true},
        {"exactly at the lower limit", {0, -3, 5}, false},
        {"behind a wall", {2, 0, 8}, false},
        {"touching from behind", {0, 0, -1.9f}, true},
        {"touching through a wall", {1.6f, 0, 0}, false},
    };
    // An angle of 90 opens 45 degrees to each side, so at z 5 the edge lies at x 5: -4.9 is seen
    // and -5.1 is not. The target at (2, 0, 8) is inside the angle, but its ray meets the wall's
    // face at x 1.5. Range and height limits themselves count as outside.
    for (const auto& [where, position, isSeen] : cases) {
        target.GetTransform().SetPosition(position);
        EXPECT_EQ(vision.CanSeeObject(target, 10, 90), isSeen) << where;
    }

    // An enemy that aims up or down looks along its aim: a target level with the eye lies that far off its forward.
    target.GetTransform().SetPosition({0, 0, 5});
    for (const auto& [pitch, isSeen] : {std::pair{40.0f, true}, {50.0f, false}, {-50.0f, false}}) {
        vision.GetTransform().SetRotation(Host::Euler({pitch, 0, 0}));
        EXPECT_EQ(vision.CanSeeObject(target, 10, 90), isSeen) << pitch;
    }
    vision.GetTransform().SetRotation(Host::Identity);

    // The target is in front of an unturned eye again, so being inactive is the one reason left
    // for not seeing it.
    target.SetActive(false);
    EXPECT_FALSE(vision.CanSeeObject(target, 10, 90));
}

TEST_F(VisionTest, AWallShortensOnlyTheRaysThatHitIt) {
    SpawnWall(4);
    const auto& fan = VerticesOf(SpawnCone(30, "").CloseRenderer());
    const Host::Vec3 rightEdge = Host::Euler({0, 15, 0}) * Host::Forward;

    // One vertex for the eye and one for each of 61 rays, from the right edge to the left.
    ASSERT_EQ(fan.size(), 1 + 61);
    // The wall's face is at z 4, so the slanted ray is longer than 4: at 15 degrees it is 4 /
    // 0.966, about 4.14.
    EXPECT_THAT(fan[1].position, IsNear(rightEdge * (4 / rightEdge.z), 0.01));
    EXPECT_THAT(fan.back().position, IsNear(Host::Euler({0, -15, 0}) * Host::Forward * 10.0f, 0.01));

    // A cone that does not recalculate keeps its full length through the same wall.
    const auto& uncut = VerticesOf(SpawnCone(30, "", false).CloseRenderer());
    EXPECT_THAT(uncut[1].position, IsNear(rightEdge * 10.0f, 0.01));
}

TEST_F(VisionTest, TheFarBandRunsFromTheNearRangeToTheHit) {
    SpawnWall(2);
    const VisionCone& cone = SpawnCone(30, "show_two_levels: true, precision: 2");
    const auto& band = VerticesOf(*cone.FarRenderer());

    EXPECT_NEAR(Host::Length(VerticesOf(cone.CloseRenderer()).back().position), 5, 0.01);
    // Three rays with two vertices each, the near end and then the far end. The right one is pair
    // 0 and 1, the left one pair 4 and 5.
    ASSERT_EQ(band.size(), 6);
    EXPECT_EQ(band[0].position, band[1].position) << "a wall inside the near range leaves no band";
    EXPECT_NEAR(Host::Length(band[4].position), 5, 0.01);
    EXPECT_NEAR(Host::Length(band[5].position), 10, 0.01);
}

TEST_F(VisionTest, AConeOfNoWidthIsOneRayAndEndsWithItsVision) {
    // The Ref turns false when the cone is gone, which a plain reference could not show.
    const Host::Ref cone = &SpawnCone(0.8f, "");
    EXPECT_EQ(VerticesOf(cone->CloseRenderer()).size(), 2);

    const Host::Quat aim = Host::Euler({-10, 30, 0});
    cone->Target().GetTransform().SetRotation(aim);
    RunFrames(1);
    EXPECT_LT(Host::Angle(cone->GetTransform().Rotation(), aim), 0.01f) << "it turns with its enemy, up and down too";

    cone->Target().GetObject().Destroy();
    // Vision and cone are separate objects, so the cone has to go by itself after its target.
    RunFrames(2);
    EXPECT_FALSE(cone);
}

} // namespace

} // namespace Karvel::Scripts::Game::World
