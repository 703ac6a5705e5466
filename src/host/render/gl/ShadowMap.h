#pragma once

#include "host/render/gl/DrawList.h"
#include "host/render/gl/View.h"

namespace Host {

class Camera;

/// The depth of the world as the sun sees it.
class ShadowMap {
public:
    explicit ShadowMap(const Int2& size);

    Int2 Size() const { return _size; }
    const Gl::Texture& Depth() const { return _depth; }

    /// Covers the ground that the camera sees. It moves by whole texels, so that edges do not crawl.
    ShadowView Fit(const Camera& camera, const Vec3& toSun);

    void Draw(const ShadowView& view, std::span<const DrawList* const> lists, DrawStatistics& statistics) const;

private:
    Int2 _size;
    Gl::Texture _depth;
    Gl::Framebuffer _target;
    Gl::Program _program;
    GLint _matrix;
    /// The width and height that the map covers.
    Vec2 _span{0};
};

} // namespace Host
