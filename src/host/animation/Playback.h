#pragma once

#include "host/animation/AnimationSet.h"

namespace Host {

/// Where one animator is in its set, and the transforms that it poses.
class Playback {
public:
    Playback(const AnimationSet& set, Object& root, float speed);

    Object& Root() const { return _root; }
    const AnimationState& State() const { return *_state; }
    void SetPhase(float phase) { _phase = _state->Loops() ? phase : 0; }

    /// A float's value, or for a trigger 1 while it is set. Null for a parameter that the set does not have.
    float* Parameter(int id, AnimatorParameter::Kind kind);

    void Advance(float seconds);
    void Apply();

private:
    /// The one or two clips that the state mixes just now.
    struct Mix {
        const AnimationClip* low;
        const AnimationClip* high;
        float highWeight;
        float passesPerSecond;
    };

    struct Binding {
        Ref<Transform> transform;
        Vec3 restVector;
        Quat restRotation;
        Vec3 shown = Zero;
    };

    Mix CurrentMix() const;
    void Enter(const AnimationState& state);
    void Evaluate();
    void Bind();

    const AnimationSet& _set;
    Object& _root;
    float _speed;
    std::vector<float> _parameters;
    /// One per channel, from the first time that it poses.
    std::vector<Binding> _bindings;

    const AnimationState* _state;
    float _phase = 0;
    float _blendValue = 0;
    float _fadeLeft = 0;
    Pose _pose;
    Pose _fadeFrom;
};

} // namespace Host
