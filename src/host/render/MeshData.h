#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "host/math/Color.h"
#include "host/math/Math.h"

namespace Host {

struct MeshVertex {
    Vec3 position = Zero;
    Vec3 normal = Up;
    Vec2 uv{0};
    Color color = White;
    /// From 0, lit as usual, to 1, shining in its own colour.
    float glow = 0;
};

/// A box along the axes; empty until a point is added.
struct Extent {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 HalfSize() const { return (max - min) * 0.5f; }

    void Add(const Vec3& point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void Add(const Extent& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    /// The box round this one once it is moved by the matrix.
    Extent Transformed(const Mat4& matrix) const;
};

/// Triangles, three indices each, wound clockwise when seen from the front.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    Extent Measure() const;
    /// Adds a copy of other triangles, moved by the matrix, which may mirror.
    void Append(const MeshData& other, const Mat4& matrix);
};

/// Scales, then turns, then moves.
Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale);

/// Turns normals as a matrix moves their surface.
class NormalMatrix {
public:
    explicit NormalMatrix(const Mat4& matrix);

    Vec3 operator()(const Vec3& normal) const {
        const Vec3 turned = _cofactors * normal;
        return turned / std::sqrt(SqrLength(turned) + std::numeric_limits<float>::min());
    }

    /// Mirrored triangles must be wound the other way.
    bool Mirrors() const { return _mirrors; }

private:
    glm::mat3 _cofactors;
    bool _mirrors;
};

void AppendIndices(std::vector<std::uint32_t>& to, std::span<const std::uint32_t> from, std::uint32_t offset,
                   bool reversed);

} // namespace Host
