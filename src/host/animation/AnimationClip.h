#pragma once

#include <span>
#include <string>
#include <vector>

#include "host/math/Math.h"

namespace Host {

class Fields;

/// One animated property of one descendant.
struct AnimationChannel {
    enum class Kind { Position, Rotation, Scale };

    bool operator==(const AnimationChannel&) const = default;

    std::string target;
    Kind kind = Kind::Position;
};

/// A value for each channel of a set. All are differences from the authored pose, so poses mix by adding.
using Pose = std::vector<Vec3>;

/// Keyframed motion, smoothed and sampled once when it is loaded.
class AnimationClip {
public:
    /// Adds the channels that it is the first to animate.
    AnimationClip(Fields& fields, std::vector<AnimationChannel>& channels);

    float Length() const { return _length; }
    bool Loops() const { return _loops; }

    /// Adds the pose at a fraction of the length.
    void AddTo(Pose& pose, float phase, float weight) const;

private:
    static constexpr std::size_t Intervals = 60;

    struct Track {
        std::size_t channel = 0;
        std::array<Vec3, Intervals + 1> samples;
    };

    void ReadTracks(Fields& fields, std::string_view name, AnimationChannel::Kind kind,
                    std::vector<AnimationChannel>& channels);

    float _length = 1;
    bool _loops = true;
    std::vector<Track> _tracks;
};

} // namespace Host
