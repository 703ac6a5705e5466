#include "host/math/Curve.h"

namespace Host {

Curve::Curve() : Curve({{0, 0}, {1, 1}}) {}

Curve::Curve(const std::vector<Vec2>& keys) {
    const auto secant = [&keys](std::size_t from) {
        const Vec2 step = keys[from + 1] - keys[from];
        return step.y / step.x;
    };
    for (std::size_t i = 0; i < keys.size(); ++i) {
        float slope = 0;
        if (keys.size() > 1) {
            // The harmonic mean of the two sides, level at a peak, is what keeps the curve from overshooting.
            const float before = secant(i == 0 ? 0 : i - 1);
            const float after = secant(std::min(i, keys.size() - 2));
            slope = before * after > 0 ? 2 * before * after / (before + after) : 0;
        }
        _keys.push_back({keys[i].x, keys[i].y, slope});
    }
}

float Curve::Evaluate(float time) const {
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) {
        return next->value;
    }
    const Key& from = *std::prev(next);
    if (next == _keys.end()) {
        return from.value;
    }
    // A straight line plus the cubic's bend, so that a line comes out exact.
    const float span = next->time - from.time;
    const float rise = next->value - from.value;
    const float t = (time - from.time) / span;
    const float bend = (from.slope * span - rise) * (1 - t) - (next->slope * span - rise) * t;
    return from.value + rise * t + bend * t * (1 - t);
}

} // namespace Host
