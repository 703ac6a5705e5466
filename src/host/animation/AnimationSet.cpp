/*
 * Loads an animation set in passes that build on each other: clips, the names of states, their
 * contents, then triggers. Names are resolved to pointers and indices here, and an unknown clip or
 * state name is reported as a failure on the value that used it.
 */
#include "host/animation/AnimationSet.h"

#include <algorithm>

#include <fmt/format.h>

#include "host/animation/EachEntry.h"
#include "host/content/Fields.h"

namespace Host {

void AnimationSet::Describe(Fields& fields) {
    ReadEntries(fields, "clips", [this](const std::string& name, const Value& value) {
        Fields clip(value);
        // Every clip adds to the same channel list, so an index means the same channel in all of
        // them and their poses can be mixed.
        _clips.try_emplace(name, clip, _channels);
        clip.RejectUnknown();
    });

    // States name each other, so all of them exist before any is read.
    ReadEntries(fields, "states",
                [this](const std::string& name, const Value&) { _states.emplace_back().name = name; });
    if (_states.empty()) {
        fields.Fail("an animation set needs a state");
    }
    // No state is added from here on, so pointers taken to states in this pass and the next are
    // not upset by growth of the list.
    ReadEntries(fields, "states",
                [this](const std::string& name, const Value& value) { ReadState(StateNamed(name, value), value); });

    ReadEntries(fields, "triggers", [this](const std::string& name, const Value& value) {
        // The entry's text names the state that the trigger leads to.
        AddParameter(name, &StateNamed(value.AsText(), value));
    });
}

// Reads either a blend, with clips at rising values of a float parameter, or a single clip. The
// single clip becomes one stop at 0, so both kinds end up as a row of stops.
void AnimationSet::ReadState(AnimationState& state, const Value& value) {
    Fields fields(value);
    std::string name;
    if (fields.Optional("blend", name)) {
        state.blend = AddParameter(name, nullptr);
        std::vector<std::pair<float, std::string>> row;
        fields.Required("clips", row);
        for (const auto& [at, clip] : row) {
            // Equal values are refused too: a row at 0, 0.5 and 0.5 fails at its third clip.
            if (!state.stops.empty() && at <= state.stops.back().value) {
                fields.Fail("the values of a blend must rise");
            }
            state.stops.push_back({at, ClipNamed(clip, value)});
        }
        if (row.empty()) {
            fields.Fail("a blend needs a clip");
        }
    } else {
        fields.Required("clip", name);
        state.stops.push_back({0, ClipNamed(name, value)});
    }
    fields.Optional("fade", state.fade);
    if (fields.Optional("next", name)) {
        state.next = &StateNamed(name, value);
    }
    fields.RejectUnknown();
}

const AnimationClip* AnimationSet::ClipNamed(const std::string& name, const Value& user) const {
    const auto clip = _clips.find(name);
    if (clip == _clips.end()) {
        user.Fail(fmt::format("there is no clip '{}'", name));
    }
    return &clip->second;
}

AnimationState& AnimationSet::StateNamed(const std::string& name, const Value& user) {
    const auto state = std::ranges::find(_states, name, &AnimationState::name);
    if (state == _states.end()) {
        user.Fail(fmt::format("there is no state '{}'", name));
    }
    return *state;
}

// Returns the index of the parameter with this name and kind, adding it if there is none, so two
// states that blend by the same name share one. A float and a trigger may have the same name. A
// trigger that is already there keeps its first target.
std::size_t AnimationSet::AddParameter(const std::string& name, const AnimationState* triggered) {
    const auto kind = triggered ? AnimatorParameter::Kind::Trigger : AnimatorParameter::Kind::Float;
    for (std::size_t i = 0; i < _parameters.size(); ++i) {
        if (_parameters[i].name == name && _parameters[i].kind == kind) {
            return i;
        }
    }
    // The two lists grow together, so one index serves both; a float parameter has a null target.
    _parameters.push_back({name, Animator::Id(name), kind});
    _triggered.push_back(triggered);
    return _parameters.size() - 1;
}

} // namespace Host
