/*
 * Finds the stops on both sides of a fraction by binary search, which needs them in ascending
 * order, and holds the end colours beyond them.
 */
#include "host/math/Gradient.h"

#include "host/math/Math.h"

namespace Host {

Color Gradient::Evaluate(float fraction) const {
    if (_stops.empty()) {
        return White;
    }
    const auto next = std::ranges::upper_bound(_stops, fraction, {}, &Stop::first);
    if (next == _stops.begin()) {
        return next->second;
    }
    const Stop& from = *std::prev(next);
    if (next == _stops.end()) {
        return from.second;
    }
    // The next stop lies strictly above the fraction, so the divisor is positive. Between stops at
    // 0.2 and 0.6, a fraction of 0.3 blends by 0.25.
    return Lerp(from.second, next->second, (fraction - from.first) / (next->first - from.first));
}

} // namespace Host
