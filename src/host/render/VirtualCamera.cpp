#include "host/render/VirtualCamera.h"

#include "host/Host.h"
#include "host/render/Camera.h"
#include "host/render/Stage.h"

namespace Host {

namespace {

/// The share of a lag that is left after the damping time.
constexpr float LagLeft = 0.01f;
/// How long a camera takes to take over from another.
constexpr float BlendTime = 0.6f;

} // namespace

/// Gives the main camera the view of the newest virtual camera.
class CameraDirector {
public:
    CameraDirector() {
        App().RunInPhase(Phase::Cameras, [this] { Direct(); });
    }

    std::vector<VirtualCamera*> active;

private:
    struct Shot {
        Vec3 position;
        Quat rotation;
        float fieldOfView = 0;
    };

    void Direct() {
        const auto& cameras = PerRun<Stage>().cameras;
        if (active.empty() || cameras.empty()) {
            return;
        }
        Camera& camera = *cameras.back();
        VirtualCamera& live = *active.back();
        if (_live != &live) {
            // A new scene's camera has nothing to glide over from.
            _blend = _camera == &camera ? 0 : 1;
            _from = _shown;
            _live = &live;
        }
        _camera = &camera;

        // Those in waiting follow too, so that each is in place when its turn comes.
        for (VirtualCamera* each : active) {
            _shown = {each->Track(Time::DeltaTime()), each->GetTransform().Rotation(), each->_fieldOfView};
        }
        _blend = Clamp01(_blend + Time::DeltaTime() / BlendTime);
        if (_blend < 1) {
            const float t = glm::smoothstep(0.0f, 1.0f, _blend);
            _shown = {Lerp(_from.position, _shown.position, t), Slerp(_from.rotation, _shown.rotation, t),
                      Lerp(_from.fieldOfView, _shown.fieldOfView, t)};
        }
        camera.GetTransform().SetPositionAndRotation(_shown.position, _shown.rotation);
        camera.SetFieldOfView(_shown.fieldOfView);
    }

    Ref<VirtualCamera> _live;
    Ref<Camera> _camera;
    Shot _from;
    Shot _shown;
    float _blend = 1;
};

void VirtualCamera::Describe(Fields& fields) {
    fields.Optional("follow", _follow);
    fields.Optional("distance", _distance);
    fields.Optional("offset", _offset);
    fields.Optional("damping", _damping);
    fields.Optional("fieldOfView", _fieldOfView);
}

void VirtualCamera::OnEnable() {
    PerRun<CameraDirector>().active.push_back(this);
    _isTracking = false;
}

void VirtualCamera::OnDisable() {
    std::erase(PerRun<CameraDirector>().active, this);
}

Vec3 VirtualCamera::Track(float seconds) {
    if (_follow) {
        const Vec3 target = _follow->Position();
        for (int axis = 0; axis < 3; ++axis) {
            const bool lags = _isTracking && _damping[axis] > 0;
            _tracked[axis] = Lerp(target[axis], _tracked[axis], lags ? std::pow(LagLeft, seconds / _damping[axis]) : 0);
        }
        _isTracking = true;
    } else if (!_isTracking) {
        return GetTransform().Position();
    }
    const Quat heading = LookRotation(Cross(GetTransform().Right(), Up));
    return _tracked + heading * _offset - GetTransform().Forward() * _distance;
}

} // namespace Host
