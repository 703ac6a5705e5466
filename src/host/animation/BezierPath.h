#pragma once

#include <vector>

#include "host/scene/Component.h"

namespace Host {

/// A smooth path through authored points, which are local to its object.
class BezierPath final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The world position at a fraction of the path's length; it stops at both ends.
    Vec3 PointAt(float fraction) const;

private:
    struct Sample {
        Vec3 point;
        float distance;
    };

    void Flatten(const std::vector<Vec3>& points);

    std::vector<Sample> _samples;
};

} // namespace Host
