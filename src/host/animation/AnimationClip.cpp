/*
 * Turns authored keyframes into evenly spaced samples at load, so that playback needs only a
 * lookup and a blend. Each track goes through ReadKeys, a repetition if the clip loops, and
 * Sample. Tracks refer by index to a channel list that the caller can share between clips, so a
 * pose given to AddTo needs a slot for every channel the clip uses.
 */
#include "host/animation/AnimationClip.h"

#include <charconv>

#include "host/animation/EachEntry.h"

namespace Host {
namespace {

// A key at a fraction of the clip's length. Once repeated for a loop, phases also lie below 0 and
// at 1 or above.
struct Key {
    float phase;
    Vec3 value;
};

// Takes a map from fraction to value, or a plain list whose keys are spread evenly. Fractions must
// strictly rise, so a duplicate is refused, and the result has at least one key.
std::vector<Key> ReadKeys(const Value& track, bool loops) {
    std::vector<Key> keys;
    const auto add = [&](float phase, const Node& node) {
        if (phase < 0 || phase > 1 || (!keys.empty() && phase <= keys.back().phase)) {
            track.Fail("keys must be at rising fractions from 0 to 1");
        }
        Read(track.Inner(node), keys.emplace_back(Key{phase, Zero}).value);
    };
    if (track.GetNode().IsMap()) {
        for (const Node::Entry& entry : track.AsMap()) {
            // Text that does not start with a number leaves this at -1, which add refuses.
            float phase = -1;
            std::from_chars(entry.key.data(), entry.key.data() + entry.key.size(), phase);
            add(phase, entry.value);
        }
    } else {
        const auto items = track.AsList();
        // A loop keeps one interval for the way back to the first key: four keys fall at 0, 0.25,
        // 0.5 and 0.75, but without a loop at 0, 1/3, 2/3 and 1. A single key sits at 0.
        const auto intervals = static_cast<float>(loops || items.size() < 2 ? items.size() : items.size() - 1);
        for (const Node& item : items) {
            add(static_cast<float>(keys.size()) / intervals, item);
        }
    }
    if (keys.empty()) {
        track.Fail("a track needs a key");
    }
    return keys;
}

/// With the pass before and the pass after, so that the motion is as smooth across the seam as anywhere.
std::vector<Key> Repeated(std::vector<Key> keys) {
    // A key at 1 would share its place with the next pass's key at 0, so it is dropped. Keys at 0,
    // 0.5 and 1 become -1, -0.5, 0, 0.5, 1 and 1.5.
    if (keys.back().phase - keys.front().phase >= 1) {
        keys.pop_back();
    }
    std::vector<Key> repeated;
    for (const float shift : {-1.0f, 0.0f, 1.0f}) {
        for (const Key& key : keys) {
            repeated.push_back({key.phase + shift, key.value});
        }
    }
    return repeated;
}

// Fits a separate curve to each axis and reads it at equal steps with both ends included: of 61
// samples, index 30 lies at 0.5.
void Sample(const std::vector<Key>& keys, std::span<Vec3> samples) {
    for (int axis = 0; axis < 3; ++axis) {
        std::vector<Vec2> points;
        points.reserve(keys.size());
        for (const Key& key : keys) {
            points.emplace_back(key.phase, key.value[axis]);
        }
        const Curve curve(points);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            samples[i][axis] = curve.Evaluate(static_cast<float>(i) / static_cast<float>(samples.size() - 1));
        }
    }
}

} // namespace

AnimationClip::AnimationClip(Fields& fields, std::vector<AnimationChannel>& channels) {
    fields.Optional("length", _length);
    fields.Optional("loop", _loops);
    if (_length <= 0) {
        fields.Fail("a clip's length must be above 0");
    }
    ReadTracks(fields, "position", AnimationChannel::Kind::Position, channels);
    ReadTracks(fields, "rotation", AnimationChannel::Kind::Rotation, channels);
    ReadTracks(fields, "scale", AnimationChannel::Kind::Scale, channels);
}

void AnimationClip::ReadTracks(Fields& fields, std::string_view name, AnimationChannel::Kind kind,
                               std::vector<AnimationChannel>& channels) {
    ReadEntries(fields, name, [&](const std::string& target, const Value& value) {
        const AnimationChannel channel{target, kind};
        Track& track = _tracks.emplace_back();
        // For a new channel this is the list's size, which is the index that the push below gives
        // it.
        track.channel = static_cast<std::size_t>(std::ranges::find(channels, channel) - channels.begin());
        if (track.channel == channels.size()) {
            channels.push_back(channel);
        }
        std::vector<Key> keys = ReadKeys(value, _loops);
        for (Key& key : keys) {
            // Scale is kept as its difference from one, so a key of 1.5 is stored as 0.5 and an
            // unscaled one adds nothing.
            key.value -= kind == AnimationChannel::Kind::Scale ? One : Zero;
        }
        Sample(_loops ? Repeated(keys) : keys, track.samples);
    });
}

void AnimationClip::AddTo(Pose& pose, float phase, float weight) const {
    const float place = Clamp01(phase) * Intervals;
    // At phase 1 the place is 60. Capping the index at 59 keeps the sample after it in range, and
    // the blend of 1 then gives the last one.
    const std::size_t sample = std::min(static_cast<std::size_t>(place), Intervals - 1);
    const float beyond = place - static_cast<float>(sample);
    for (const Track& track : _tracks) {
        pose[track.channel] += LerpUnclamped(track.samples[sample], track.samples[sample + 1], beyond) * weight;
    }
}

} // namespace Host
