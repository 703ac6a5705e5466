#pragma once

#include "host/render/Overlay.h"
#include "host/render/gl/Gl.h"
#include "host/render/meshes/GeometryWriter.h"

namespace Host {

/// A run of indices.
struct IndexRange {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

/// A GeometryWriter's triangles, where GL can draw them.
class GeometryBuffer {
public:
    GeometryBuffer();

    void SetVertices(std::span<const DrawVertex> vertices, GLenum usage);
    void SetIndices(std::span<const std::uint32_t> indices);

    /// With the program and the state that are set.
    void Draw(const IndexRange& range, DrawStatistics& statistics) const;

private:
    Gl::VertexArray _layout;
    Gl::Buffer _vertices;
    Gl::Buffer _indices;
};

} // namespace Host
