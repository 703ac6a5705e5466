#pragma once

#include <vector>

#include "host/math/Math.h"

namespace Host {

/// An authored curve: smooth through its (time, value) keys without overshooting them, and level beyond its ends.
/// Two keys make a straight line.
class Curve {
public:
    /// The straight line from (0, 0) to (1, 1).
    Curve();
    /// At least one key, in ascending order of time.
    explicit Curve(const std::vector<Vec2>& keys);

    float Evaluate(float time) const;

private:
    struct Key {
        float time;
        float value;
        float slope;
    };

    std::vector<Key> _keys;
};

} // namespace Host
