#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "host/render/MeshData.h"

namespace Host {

/// A vertex in world space, as the shaders read it.
struct DrawVertex {
    Vec3 position;
    /// The fourth is the glow.
    std::array<std::int8_t, 4> normal;
    std::array<std::uint8_t, 4> color;
    std::array<std::uint16_t, 2> uv;
};

/// Collects the triangles of many renderers in one pair of lists, so that they can be drawn together.
class GeometryWriter {
public:
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    /// Multiplies every colour that is written.
    Color tint = White;
    /// The camera's rotation, for what faces it.
    Quat eye = Identity;

    /// Keeps the memory.
    void Clear();

    std::uint32_t VertexCount() const { return static_cast<std::uint32_t>(vertices.size()); }
    std::uint32_t IndexCount() const { return static_cast<std::uint32_t>(indices.size()); }

    void AddVertex(const MeshVertex& vertex);
    /// Corners in clockwise order.
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

    void Stamp(const MeshData& mesh, const Mat4& matrix, const Color& color, float glow = 0);
    /// Writes positions only.
    void StampOutline(const MeshData& mesh, const Mat4& matrix);
};

} // namespace Host
