#pragma once

#include "host/math/Math.h"

namespace Host {

class Value;

/// A point or a span of a rectangle, as fractions of its size from the lower left corner.
struct Anchors {
    Vec2 min{0.5f};
    Vec2 max{0.5f};
};

/// A name such as `topLeft` or `fill`, [x, y], or [minX, minY, maxX, maxY].
void Read(const Value& value, Anchors& out);

} // namespace Host
