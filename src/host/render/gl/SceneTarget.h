#pragma once

#include "host/render/Overlay.h"
#include "host/render/gl/Gl.h"

namespace Host {

/// The colour and depth that the world is drawn into, and their way to the window.
class SceneTarget {
public:
    explicit SceneTarget(const Int2& size);

    Int2 Size() const { return _size; }
    void Bind() const;

    /// Copies the picture into the window, whose viewport it leaves set to it.
    void Resolve(const Int2& origin, bool smoothsEdges, DrawStatistics& statistics) const;

private:
    Int2 _size;
    Gl::Texture _color;
    Gl::Renderbuffer _depth;
    Gl::Framebuffer _target;
    Gl::VertexArray _noVertices;
    Gl::Program _smoothing;
};

} // namespace Host
