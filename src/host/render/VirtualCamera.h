#pragma once

#include "host/scene/Component.h"

namespace Host {

/// Keeps a target framed from a distance, looking along its own object's rotation, and has the main camera do the same.
/// Of several active ones the one enabled last has the picture, which glides over to it.
class VirtualCamera final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Without a target the camera stays where it is.
    Transform* Follow() const { return _follow.Get(); }
    void SetFollow(Transform* target) { _follow = target; }

    float CameraDistance() const { return _distance; }
    void SetCameraDistance(float distance) { _distance = distance; }

    /// From the target to the point in the middle of the picture. It turns with the camera's heading, not the target's.
    Vec3 TrackedObjectOffset() const { return _offset; }
    void SetTrackedObjectOffset(const Vec3& offset) { _offset = offset; }

    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float fieldOfView) { _fieldOfView = fieldOfView; }

private:
    friend class CameraDirector;

    void OnEnable() override;
    void OnDisable() override;

    /// Follows the target for one frame, and gives the place of the eye.
    Vec3 Track(float seconds);

    Ref<Transform> _follow;
    float _distance = 22;
    Vec3 _offset = Zero;
    Vec3 _damping{0.5f};
    float _fieldOfView = 50;
    /// The target's position, lagging by the damping.
    Vec3 _tracked = Zero;
    bool _isTracking = false;
};

} // namespace Host
