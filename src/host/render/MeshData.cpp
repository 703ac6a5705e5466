/*
 * Measures, moves and joins triangle data. Appending copies vertices through a matrix, turns their
 * normals to match and shifts the indices past the vertices already there; a mirroring matrix also
 * flips the winding.
 */
#include "host/render/MeshData.h"

namespace Host {

Extent Extent::Transformed(const Mat4& matrix) const {
    // An empty box holds the float limits, whose difference overflows, so it must not reach the
    // arithmetic below.
    if (IsEmpty()) {
        return {};
    }
    const Vec3 center = matrix * Vec4(Center(), 1);
    const Vec3 half = HalfSize();
    // The absolute columns add up the farthest a corner gets along each axis: half sizes (1, 2, 0)
    // turned a quarter about z reach (2, 1, 0).
    const Vec3 reach = glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
    return {center - reach, center + reach};
}

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

NormalMatrix::NormalMatrix(const Mat4& matrix) {
    // The cofactors point where the inverse transpose does, and also exist for something scaled flat.
    const Vec3 x = matrix[0];
    const Vec3 y = matrix[1];
    const Vec3 z = matrix[2];
    _cofactors = {Cross(y, z), Cross(z, x), Cross(x, y)};
    // This product is the determinant. Where it is negative the cofactors point to the wrong side
    // and are negated; at 0 nothing counts as mirrored.
    _mirrors = Dot(x, _cofactors[0]) < 0;
    if (_mirrors) {
        _cofactors = -_cofactors;
    }
}

Extent MeshData::Measure() const {
    Extent extent;
    for (const MeshVertex& vertex : vertices) {
        extent.Add(vertex.position);
    }
    return extent;
}

void MeshData::Append(const MeshData& other, const Mat4& matrix) {
    const NormalMatrix turn(matrix);
    // Taken before the loop, while it is still the index that the first copied vertex will get.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (MeshVertex vertex : other.vertices) {
        vertex.position = matrix * Vec4(vertex.position, 1);
        vertex.normal = turn(vertex.normal);
        vertices.push_back(vertex);
    }
    AppendIndices(indices, other.indices, first, turn.Mirrors());
}

void AppendIndices(std::vector<std::uint32_t>& to, std::span<const std::uint32_t> from, std::uint32_t offset,
                   bool reversed) {
    const auto start = static_cast<std::ptrdiff_t>(to.size());
    to.resize(to.size() + from.size());
    std::ranges::transform(from, to.begin() + start, [offset](std::uint32_t index) { return index + offset; });
    if (reversed) {
        // Reversing the whole range keeps each triangle's indices together, as they come in
        // threes: 0 1 2 3 4 5 becomes 5 4 3 2 1 0.
        std::reverse(to.begin() + start, to.end());
    }
}

} // namespace Host
