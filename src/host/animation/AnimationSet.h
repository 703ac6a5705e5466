#pragma once

#include <map>
#include <optional>

#include "host/animation/AnimationClip.h"
#include "host/animation/Animator.h"
#include "host/content/Asset.h"

namespace Host {

class Value;

/// One clip, or a row of them along a float parameter.
struct AnimationState {
    struct Stop {
        float value;
        const AnimationClip* clip;
    };

    bool Loops() const { return !next && stops.front().clip->Loops(); }

    std::string name;
    /// In rising order of their values.
    std::vector<Stop> stops;
    /// Among the set's parameters.
    std::optional<std::size_t> blend;
    float fade = 0.15f;
    const AnimationState* next = nullptr;
};

/// The clips, states and parameters that animators share; docs/animation.md gives the format.
class AnimationSet final : public Asset {
public:
    void Describe(Fields& fields) override;

    std::span<const AnimationChannel> Channels() const { return _channels; }
    std::span<const AnimatorParameter> Parameters() const { return _parameters; }
    const AnimationState& FirstState() const { return _states.front(); }
    /// Null for a parameter that is no trigger.
    const AnimationState* StateTriggeredBy(std::size_t parameter) const { return _triggered[parameter]; }

private:
    void ReadState(AnimationState& state, const Value& value);
    const AnimationClip* ClipNamed(const std::string& name, const Value& user) const;
    AnimationState& StateNamed(const std::string& name, const Value& user);
    std::size_t AddParameter(const std::string& name, const AnimationState* triggered);

    std::vector<AnimationChannel> _channels;
    std::map<std::string, AnimationClip> _clips;
    std::vector<AnimationState> _states;
    std::vector<AnimatorParameter> _parameters;
    std::vector<const AnimationState*> _triggered;
};

} // namespace Host
