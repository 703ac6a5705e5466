/*
 * Keeps vertices and indices behind one vertex array, so that Draw needs only a bind and a range.
 * The constructor ties DrawVertex to the locations 0 to 3, where the program in use has to read
 * it.
 */
#include "host/render/gl/GeometryBuffer.h"

namespace Host {

GeometryBuffer::GeometryBuffer() {
    glBindVertexArray(_layout.Id());
    // Each attribute records the array buffer bound at that moment. Later uploads refill the same
    // buffer, so the layout stays valid.
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Id());
    Gl::SetAttribute(0, 3, GL_FLOAT, sizeof(DrawVertex), offsetof(DrawVertex, position));
    Gl::SetAttribute(1, 4, GL_BYTE, sizeof(DrawVertex), offsetof(DrawVertex, normal));
    Gl::SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(DrawVertex), offsetof(DrawVertex, color));
    Gl::SetAttribute(3, 2, GL_UNSIGNED_SHORT, sizeof(DrawVertex), offsetof(DrawVertex, uv));
}

void GeometryBuffer::SetVertices(std::span<const DrawVertex> vertices, GLenum usage) {
    Gl::Upload(GL_ARRAY_BUFFER, _vertices, vertices, usage);
}

void GeometryBuffer::SetIndices(std::span<const std::uint32_t> indices) {
    // The index buffer's binding belongs to the bound vertex array; without this line the upload
    // would change that of another.
    glBindVertexArray(_layout.Id());
    Gl::Upload(GL_ELEMENT_ARRAY_BUFFER, _indices, indices);
}

void GeometryBuffer::Draw(const IndexRange& range, DrawStatistics& statistics) const {
    if (range.count == 0) {
        return;
    }
    glBindVertexArray(_layout.Id());
    // The last argument is an offset in bytes: a range that starts at index 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(range.first * sizeof(std::uint32_t)));
    ++statistics.drawCalls;
    statistics.triangles += static_cast<int>(range.count / 3);
}

} // namespace Host
