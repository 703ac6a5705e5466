#pragma once

#include <array>

#include "host/render/MeshData.h"

namespace Host {

/// The space that a projection shows.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection) {
        const Mat4 rows = glm::transpose(viewProjection);
        _planes = {rows[3] + rows[1], rows[3] - rows[1], rows[3] + rows[0],
                   rows[3] - rows[0], rows[3] + rows[2], rows[3] - rows[2]};
    }

    /// May answer true for a box that lies just off a corner.
    bool Meets(const Extent& extent) const {
        const Vec4 center(extent.Center(), 1);
        const Vec3 half = extent.HalfSize();
        return std::ranges::all_of(
            _planes, [&](const Vec4& plane) { return Dot(plane, center) + Dot(glm::abs(Vec3(plane)), half) >= 0; });
    }

private:
    std::array<Vec4, 6> _planes;
};

} // namespace Host
