/*
 * Keeps one animator's place in its set and turns it into transform values. Advance takes up
 * triggers and moves blend, fade and phase; Apply has Evaluate mix the clips into _pose and writes
 * the result as offsets from the rest pose. _parameters runs parallel to the set's parameters, and
 * _pose and _bindings to its channels, so an index means the same in both.
 */
#include "host/animation/Playback.h"

namespace Host {
namespace {

/// How fast a blend follows its parameter, per second: a walker that starts at once still eases into its stride.
constexpr float BlendRate = 14;

} // namespace

Playback::Playback(const AnimationSet& set, Object& root, float speed)
    : _set(set),
      _root(root),
      _speed(speed),
      _parameters(set.Parameters().size()),
      _state(&set.FirstState()),
      _pose(set.Channels().size()),
      _fadeFrom(_pose) {}

float* Playback::Parameter(int id, AnimatorParameter::Kind kind) {
    for (std::size_t i = 0; i < _parameters.size(); ++i) {
        if (_set.Parameters()[i].id == id && _set.Parameters()[i].kind == kind) {
            return &_parameters[i];
        }
    }
    return nullptr;
}

void Playback::Advance(float seconds) {
    seconds *= _speed;
    for (std::size_t i = 0; i < _parameters.size(); ++i) {
        const AnimationState* triggered = _set.StateTriggeredBy(i);
        // The exchange clears the trigger even when its state is not entered. A looping state that
        // already plays is not restarted, while one that does not loop is. If several triggers are
        // set, the last in parameter order wins.
        if (triggered && std::exchange(_parameters[i], 0) != 0 && (triggered != _state || !_state->Loops())) {
            Enter(*triggered);
        }
    }
    if (_state->blend) {
        // At speed 1 and 60 frames per second, each step covers 14 / 60, about 0.23, of the
        // remaining gap.
        _blendValue = Lerp(_blendValue, _parameters[*_state->blend], BlendRate * seconds);
    }
    _fadeLeft = std::max(_fadeLeft - seconds, 0.0f);
    _phase += CurrentMix().passesPerSecond * seconds;
    if (_phase >= 1) {
        // A loop keeps the overshoot, 1.25 becoming 0.25; other states hold at 1, so a following
        // state fades from the exact end.
        _phase = _state->Loops() ? _phase - std::floor(_phase) : 1;
        if (_state->next) {
            Enter(*_state->next);
        }
    }
}

Playback::Mix Playback::CurrentMix() const {
    const auto& stops = _state->stops;
    const auto high = std::ranges::upper_bound(stops, _blendValue, {}, &AnimationState::Stop::value);
    if (high == stops.begin()) {
        return {high->clip, nullptr, 0, 1 / high->clip->Length()};
    }
    const auto low = std::prev(high);
    if (high == stops.end()) {
        // Beyond the last stop the clip runs faster instead: value 6 with a last stop at 4 plays
        // at 1.5 times its speed.
        const float haste = low->value > 0 ? _blendValue / low->value : 1;
        return {low->clip, nullptr, 0, haste / low->clip->Length()};
    }
    // Both clips share one phase, so their rates are blended too. With stops at 0 and 4, lengths
    // of 2 s and 1 s and value 1, the weight is 0.25 and the rate 0.625 passes per second.
    const float weight = (_blendValue - low->value) / (high->value - low->value);
    return {low->clip, high->clip, weight, Lerp(1 / low->clip->Length(), 1 / high->clip->Length(), weight)};
}

// The fade starts from a still of the present pose, so it can itself be interrupted without a jump.
void Playback::Enter(const AnimationState& state) {
    // Must come first, as it still needs the old state, phase and fade.
    Evaluate();
    _fadeFrom = _pose;
    _fadeLeft = state.fade;
    _state = &state;
    _phase = 0;
    _blendValue = state.blend ? _parameters[*state.blend] : 0;
}

void Playback::Evaluate() {
    const float faded = _fadeLeft > 0 ? glm::smoothstep(0.0f, 1.0f, _fadeLeft / _state->fade) : 0;
    // Overwrites the pose, to which the clips then add. The weights sum to 1: half faded with a
    // high weight of 0.25 gives 0.5 + 0.375 + 0.125.
    std::ranges::transform(_fadeFrom, _pose.begin(), [faded](const Vec3& value) { return value * faded; });
    const Mix mix = CurrentMix();
    mix.low->AddTo(_pose, _phase, (1 - faded) * (1 - mix.highWeight));
    if (mix.highWeight > 0) {
        // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): high is set whenever its weight is above 0
        mix.high->AddTo(_pose, _phase, (1 - faded) * mix.highWeight);
    }
}

void Playback::Bind() {
    for (const AnimationChannel& channel : _set.Channels()) {
        // A channel without a target keeps an empty binding, so later indices still match.
        Binding& binding = _bindings.emplace_back();
        if (Object* target = _root.FindObject(channel.target)) {
            Transform& transform = target->GetTransform();
            const bool isScale = channel.kind == AnimationChannel::Kind::Scale;
            binding = {&transform, isScale ? transform.LocalScale() : transform.LocalPosition(),
                       transform.LocalRotation()};
        }
    }
}

void Playback::Apply() {
    if (_bindings.empty()) {
        Bind();
    }
    Evaluate();
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        Binding& binding = _bindings[i];
        const Vec3& value = _pose[i];
        Transform* transform = binding.transform.Get();
        // An unchanged value is not written again. As shown starts at zero, a channel that stays
        // at zero never touches its transform.
        if (!transform || std::exchange(binding.shown, value) == value) {
            continue;
        }
        switch (_set.Channels()[i].kind) {
        case AnimationChannel::Kind::Position:
            transform->SetLocalPosition(binding.restVector + value);
            break;
        case AnimationChannel::Kind::Rotation:
            transform->SetLocalRotation(binding.restRotation * Euler(value));
            break;
        case AnimationChannel::Kind::Scale:
            transform->SetLocalScale(binding.restVector * (One + value));
            break;
        }
    }
}

} // namespace Host
