/*
 * Converts between the world, the viewport and the screen, and keeps the enabled cameras in the
 * run's Stage. HalfView gives the extent of the view at depth 1, on which both directions of the
 * conversion and the projection rest. Enabling appends a camera and disabling removes it, so the
 * back of the list is the one enabled last.
 */
#include "host/render/Camera.h"

#include "host/Host.h"
#include "host/platform/Screen.h"
#include "host/render/Stage.h"

namespace Host {
namespace {

// Nothing nearer or farther than these is drawn.
constexpr float Near = 2;
constexpr float Far = 160;

} // namespace

Camera* Camera::Main() {
    const auto& cameras = PerRun<Stage>().cameras;
    return cameras.empty() ? Scenes::Find<Camera>() : cameras.back();
}

void Camera::Describe(Fields& fields) {
    fields.Optional("backgroundColor", _backgroundColor);
    fields.Optional("fieldOfView", _fieldOfView);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& point) const {
    const Vec3 seen = GetTransform().InverseTransformDirection(point - GetTransform().Position());
    // Keeps the division from hitting zero in the camera's own plane. The returned z is the true
    // depth, negative for a point behind the camera.
    const float depth = std::abs(seen.z) > TinyLength ? seen.z : TinyLength;
    return {Vec2(seen) / (HalfView() * depth) * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& point) const {
    return WorldToViewportPoint(point) * Vec3(Screen::Size(), 1);
}

Mat4 Camera::ViewProjection() const {
    const Vec2 half = HalfView();
    // The conjugate of a unit rotation is its inverse; the point is first moved by the negated
    // position, then turned.
    const Mat4 view =
        glm::translate(glm::mat4_cast(glm::conjugate(GetTransform().Rotation())), -GetTransform().Position());
    return glm::perspectiveLH_NO(_fieldOfView * DegToRad, half.x / half.y, Near, Far) * view;
}

Vec3 Camera::ViewportToDirection(const Vec2& point) const {
    return GetTransform().TransformDirection(Vec3((point * 2.0f - 1.0f) * HalfView(), 1));
}

Vec2 Camera::HalfView() const {
    // Converted to floats first, as 540 / 960 in integers would be 0. At 50 degrees the result is
    // about (0.26, 0.47).
    const Vec2 screen = Screen::Size();
    return Vec2(screen.x / screen.y, 1) * std::tan(_fieldOfView * DegToRad / 2);
}

void Camera::OnEnable() {
    PerRun<Stage>().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(PerRun<Stage>().cameras, this);
}

} // namespace Host
