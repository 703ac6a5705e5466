/*
 * Spawns objects from short text descriptions and checks the authoring components on them: random
 * rotation, material and mass changes, and screenshot requests.
 */
#include "core/behaviours/AuthoringAids.h"
#include "host/physics/RigidBody.h"
#include "host/platform/Input.h"
#include "host/render/Graphics.h"
#include "host/render/MeshRenderer.h"
#include "support/GameTest.h"

namespace {

using namespace GameCore::Scripts::Utilities;

using Behaviours = Testing::GameTest;

TEST_F(Behaviours, ARandomRotationIsDrawnOnceAndComesBackOnEnabling) {
    Host::Object& object =
        Spawn("RotationRandomizer: {minMaxXRotation: 0, minMaxYRotation: [40, 50], minMaxZRotation: 0}");
    const Host::Quat drawn = object.GetTransform().LocalRotation();
    EXPECT_NEAR(Host::EulerAngles(drawn).y, 45, 5);
    object.SetActive(false);
    // The rotation is overwritten while the object is inactive, so finding the drawn one again
    // shows that enabling restores it.
    object.GetTransform().SetLocalRotation(Host::Identity);
    object.SetActive(true);
    EXPECT_LT(Host::Angle(object.GetTransform().LocalRotation(), drawn), 0.1f);
}

TEST_F(Behaviours, MaterialsChangeInAChainAndMassesOnActiveBodiesOnly) {
    Host::Object& root = Spawn(R"(
        MaterialChanger:
          fromMaterials: [Materials/Wall, Materials/WallTop]
          toMaterials: [Materials/WallTop, Materials/Corridor]
        ChildrenMassMultiplier: {parent: ., multiplier: 3}
        RigidBody: {mass: 2}
        children:
          Hidden: {active: false, MeshRenderer: {material: Materials/Wall}, RigidBody: {mass: 2}})");
    root.Find<MaterialChanger>()->ChangeMaterial();
    root.Find<ChildrenMassMultiplier>()->MultiplyMass();

    const Host::Object& hidden = *root.FindObject("Hidden");
    // The lists are applied in order, so Wall becomes WallTop and then Corridor. The inactive
    // child is changed as well.
    EXPECT_EQ(hidden.Find<Host::MeshRenderer>()->SharedMaterial()->Path(), "Materials/Corridor");
    // The parent's own body is included, 2 * 3 = 6, while the body on the inactive child keeps its
    // 2.
    EXPECT_EQ(root.Find<Host::RigidBody>()->Mass(), 6);
    EXPECT_EQ(hidden.Find<Host::RigidBody>()->Mass(), 2);
}

TEST_F(Behaviours, ScreenshotsAreNumbered) {
    Spawn("ScreenshotManager:");
    for (const char* name : {"screenshot_0.png", "screenshot_1.png"}) {
        Press(Host::Key::P);
        // Each request is taken before the next press, and the numbers start at 0.
        EXPECT_EQ(Host::Graphics::TakeScreenshotRequest(), name);
    }
}

} // namespace
