#pragma once

#include <utility>
#include <vector>

#include "host/math/Color.h"

namespace Host {

/// Colours at fractions from 0 to 1, blended linearly. White when it has none.
class Gradient {
public:
    using Stop = std::pair<float, Color>;

    Gradient() = default;
    explicit Gradient(std::vector<Stop> stops) : _stops(std::move(stops)) {}

    Color Evaluate(float fraction) const;

private:
    std::vector<Stop> _stops;
};

} // namespace Host
