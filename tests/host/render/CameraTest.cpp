/*
 * Checks through projected points how virtual cameras steer the real one: it snaps to its target
 * at first, then follows with a lag, and glides when another virtual camera becomes active or
 * inactive.
 */
#include "host/platform/Screen.h"
#include "host/render/Camera.h"
#include "host/render/VirtualCamera.h"
#include "support/HostTest.h"

namespace Host {
namespace {

using Testing::IsNear;

class CameraTest : public Testing::HostTest {
protected:
    // The member root is spawned before this body runs, so the first frame already puts the camera
    // in place for each test.
    CameraTest() { RunFrames(1); }

    Transform& Place(std::string_view name) { return root.FindObject(name)->GetTransform(); }
    static Vec3 Seen(const Vec3& point) { return Camera::Main()->WorldToViewportPoint(point); }

    Object& root = Spawn(R"(
children:
  Hero: {position: [3, 0, 40]}
  Other: {position: [-20, 0, 0]}
  Eye: {Camera: {}}
  Rig: {rotation: [55, 0, 0], VirtualCamera: {follow: Hero, distance: 20, damping: 0.5}}
  Second: {active: false, rotation: [80, 90, 0], VirtualCamera: {follow: Other, distance: 10, offset: [0, 0, 2]}}
)");
};

TEST_F(CameraTest, SnapsToItsTargetThenLagsBehindItAndStaysWithoutOne) {
    const Vec3 start = Place("Hero").Position();
    // Viewport coordinates run from 0 to 1, with the depth as z: the target is in the middle, at
    // the rig's distance of 20.
    EXPECT_THAT(Seen(start), IsNear(Vec3(0.5f, 0.5f, 20), 0.001));
    EXPECT_THAT(Vec2(Camera::Main()->WorldToScreenPoint(start)), IsNear(Vec2(Screen::Size()) / 2.0f, 0.1));

    Place("Hero").SetPosition(start + Right + Forward);
    RunFrames(1);
    // The camera lags, so the target is off centre, to the right and, as the camera looks down at
    // a slant, upwards.
    EXPECT_GT(Seen(Place("Hero").Position()).x, 0.55f);
    EXPECT_GT(Seen(Place("Hero").Position()).y, 0.52f);
    RunFor(1);
    EXPECT_THAT(Seen(Place("Hero").Position()), IsNear(Vec3(0.5f, 0.5f, 20), 0.01));

    const Vec3 eye = Place("Eye").Position();
    root.FindInChildren<VirtualCamera>()->SetFollow(nullptr);
    Place("Hero").SetPosition(Zero);
    RunFor(1);
    EXPECT_THAT(Place("Eye").Position(), IsNear(eye, 0.001));
}

TEST_F(CameraTest, GlidesToASecondCameraAndBack) {
    const Vec3 eye = Place("Eye").Position();
    root.FindObject("Second")->SetActive(true);
    RunFrames(1);
    // One frame later the eye is still within 1 of its old place, so the change is a glide and not
    // a cut.
    EXPECT_THAT(Place("Eye").Position(), IsNear(eye, 1));
    RunFor(1);
    // The yaw of 90 degrees turns the offset [0, 0, 2] from forward to right, so the camera aims 2
    // to the right of its target.
    EXPECT_THAT(Seen(Place("Other").Position() + Right * 2.0f), IsNear(Vec3(0.5f, 0.5f, 10), 0.001));

    root.FindObject("Second")->SetActive(false);
    RunFor(1);
    EXPECT_THAT(Place("Eye").Position(), IsNear(eye, 0.001));
}

} // namespace
} // namespace Host
