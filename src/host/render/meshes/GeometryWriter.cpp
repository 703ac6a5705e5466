/*
 * Appends meshes to the shared vertex and index lists, moved into the world and packed into small
 * integers. Stamping and adding single vertices go through the same packing helpers. Indices are
 * offset by the number of vertices already present, so a mesh's indices have to go in before its
 * vertices.
 */
#include "host/render/meshes/GeometryWriter.h"

#include <cmath>

namespace Host {

namespace {

template <class Integer>
Integer Quantized(float fraction) {
    // The cast cuts off rather than rounds, so 0.5 becomes 63 in a signed byte. The fraction must
    // lie within -1 and 1, or the result does not fit.
    return static_cast<Integer>(fraction * std::numeric_limits<Integer>::max());
}

std::array<std::uint8_t, 4> Packed(const Color& color) {
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

std::array<std::int8_t, 4> Packed(const Vec3& normal, float glow) {
    return {Quantized<std::int8_t>(normal.x), Quantized<std::int8_t>(normal.y), Quantized<std::int8_t>(normal.z),
            Quantized<std::int8_t>(Clamp01(glow))};
}

std::array<std::uint16_t, 2> Packed(const Vec2& uv) {
    return {Quantized<std::uint16_t>(Clamp01(uv.x)), Quantized<std::uint16_t>(Clamp01(uv.y))};
}

// The matrix must be affine, for the fourth component is dropped.
Vec3 Moved(const Mat4& matrix, const Vec3& point) {
    return matrix[0] * point.x + matrix[1] * point.y + matrix[2] * point.z + matrix[3];
}

} // namespace

void GeometryWriter::Clear() {
    vertices.clear();
    indices.clear();
}

void GeometryWriter::AddVertex(const MeshVertex& vertex) {
    vertices.push_back(
        {vertex.position, Packed(vertex.normal, vertex.glow), Packed(vertex.color * tint), Packed(vertex.uv)});
}

void GeometryWriter::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    indices.insert(indices.end(), {a, b, c, a, c, d});
}

void GeometryWriter::Stamp(const MeshData& mesh, const Mat4& matrix, const Color& color, float glow) {
    const NormalMatrix turn(matrix);
    // A mirroring matrix turns the winding of the triangles round, and culling would then drop the
    // wrong side.
    AppendIndices(indices, mesh.indices, VertexCount(), turn.Mirrors());

    // Colours come in long runs, so each is packed once.
    const Color multiplier = color * tint;
    // White leaves the multiplier unchanged, so the first packed colour already fits a mesh that
    // starts white.
    Color runColor = White;
    auto packedColor = Packed(multiplier);
    for (const MeshVertex& vertex : mesh.vertices) {
        if (vertex.color != runColor) {
            runColor = vertex.color;
            packedColor = Packed(runColor * multiplier);
        }
        vertices.push_back({Moved(matrix, vertex.position), Packed(turn(vertex.normal), vertex.glow + glow),
                            packedColor, Packed(vertex.uv)});
    }
}

// The shadow map's shader reads nothing but positions, so zeros can fill the rest.
void GeometryWriter::StampOutline(const MeshData& mesh, const Mat4& matrix) {
    AppendIndices(indices, mesh.indices, VertexCount(), NormalMatrix(matrix).Mirrors());
    for (const MeshVertex& vertex : mesh.vertices) {
        vertices.push_back({Moved(matrix, vertex.position), {}, {}, {}});
    }
}

} // namespace Host
