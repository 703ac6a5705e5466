/*
 * Draws one quad with a sprite on it. Corner turns fractions of the picture into local positions,
 * which serve both the extent and the vertices, so the two agree.
 */
#include "host/render/SpriteRenderer.h"

#include "host/Host.h"
#include "host/render/meshes/GeometryWriter.h"
#include "host/widgets/Sprite.h"

namespace Host {

void SpriteRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Required("sprite", _sprite);
    fields.Optional("color", _color);
    fields.Optional("size", _size);
    fields.Optional("pivot", _pivot);
}

Extent SpriteRenderer::WorldExtent() const {
    // With a size of (2, 1) and a pivot of 0.5 the corners are (-1, -0.5) and (1, 0.5).
    return Extent{Vec3(Corner({0, 0}), 0), Vec3(Corner({1, 1}), 0)}.Transformed(GetTransform().LocalToWorld());
}

void SpriteRenderer::Write(GeometryWriter& writer) const {
    // The writer may already hold other vertices, so the quad's indices count from here.
    const std::uint32_t first = writer.VertexCount();
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        writer.AddVertex({GetTransform().TransformPoint(Vec3(Corner(corner), 0)), Up, corner, _color});
    }
    writer.AddQuad(first, first + 1, first + 2, first + 3);
}

Surface SpriteRenderer::GetSurface() const {
    Surface surface = Renderer::GetSurface();
    // A blend that compares higher than Alpha is kept.
    surface.blend = std::max(surface.blend, Blend::Alpha);
    surface.isLit = false;
    surface.isTwoSided = true;
    return surface;
}

} // namespace Host
