/*
 * Steps the enabled animators once per frame phase and poses those near the camera's view. An
 * Animator owns one Playback, made in OnLoaded, and forwards its parameter calls to it, so those
 * calls must come after loading. Enabling and disabling only put that Playback on a per-run list
 * or take it off, which keeps its state and parameters in between.
 */
#include "host/animation/Animator.h"

#include <algorithm>

#include "host/animation/Playback.h"
#include "host/content/Fields.h"
#include "host/engine/Engine.h"
#include "host/engine/PerRun.h"
#include "host/engine/Phase.h"
#include "host/engine/Time.h"
#include "host/math/Random.h"
#include "host/render/Camera.h"

namespace Host {
namespace {

/// Whoever stands farther than this outside the picture cannot reach or cast a shadow into it.
constexpr float ViewMargin = 5;

/// The four sides of the main camera's view; without a camera everything is in view.
class View {
public:
    View() {
        if (const Camera* camera = Camera::Main()) {
            const Mat4 rows = glm::transpose(camera->ViewProjection());
            // Row 3 plus or minus rows 0 and 1 gives the left, right, bottom and top planes, with
            // their normals pointing inwards.
            _sides = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]};
            for (Vec4& side : _sides) {
                // With unit normals, the dot product in IsNear is a distance in world units: a
                // point 7 outside one side gives -7, below -5, and is not near.
                side /= Length(Vec3(side));
            }
        }
    }

    bool IsNear(const Vec3& point) const {
        return std::ranges::none_of(_sides, [&](const Vec4& side) { return Dot(side, Vec4(point, 1)) < -ViewMargin; });
    }

private:
    // Left at zero without a camera, so each dot product is 0 and no point is rejected.
    std::array<Vec4, 4> _sides{};
};

/// Runs the enabled animators.
class Animators {
public:
    Animators() {
        App().RunInPhase(Phase::Animators, [this] { Update(); });
    }

    void Add(Playback& playback) {
        // A looping state starts at a random point, so animators sharing a set do not move in
        // step. This also happens on each re-enabling.
        playback.SetPhase(_random.Range(0.0f, 1.0f));
        _playing.push_back(&playback);
    }

    void Remove(Playback& playback) { std::erase(_playing, &playback); }

private:
    void Update() {
        if (_playing.empty()) {
            return;
        }
        const View view;
        for (Playback* playback : _playing) {
            // Time passes out of view too, so triggers and state changes are not missed; only the
            // posing is skipped.
            playback->Advance(Time::DeltaTime());
            if (view.IsNear(playback->Root().GetTransform().Position())) {
                playback->Apply();
            }
        }
    }

    RandomGenerator _random{App().Settings().seed};
    std::vector<Playback*> _playing;
};

} // namespace

// Defined here because the header only forward-declares Playback, which unique_ptr needs complete
// to destroy.
Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Fields& fields) {
    fields.Required("animations", _animations);
    fields.Optional("speed", _speed);
    if (!_animations || _speed < 0) {
        fields.Fail("an animator needs animations, and a speed of 0 or more");
    }
}

std::span<const AnimatorParameter> Animator::Parameters() const {
    return _animations->Parameters();
}

void Animator::SetTrigger(int id) {
    // Asking for the kind as well keeps a float with this id from being overwritten.
    if (float* trigger = _playback->Parameter(id, AnimatorParameter::Kind::Trigger)) {
        *trigger = 1;
    }
}

void Animator::ResetTrigger(int id) {
    if (float* trigger = _playback->Parameter(id, AnimatorParameter::Kind::Trigger)) {
        *trigger = 0;
    }
}

void Animator::SetFloat(int id, float value) {
    if (float* parameter = _playback->Parameter(id, AnimatorParameter::Kind::Float)) {
        *parameter = value;
    }
}

std::string_view Animator::StateName() const {
    return _playback->State().name;
}

void Animator::OnLoaded() {
    _playback = std::make_unique<Playback>(*_animations, GetObject(), _speed);
}

void Animator::OnEnable() {
    PerRun<Animators>().Add(*_playback);
}

void Animator::OnDisable() {
    PerRun<Animators>().Remove(*_playback);
}

} // namespace Host
