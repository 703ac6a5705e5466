#pragma once

#include <functional>
#include <memory>

#include "host/math/Math.h"

namespace Host {

class Camera;

struct DrawStatistics {
    int drawCalls = 0;
    int triangles = 0;
};

struct OverlayFrame {
    /// The screen in pixels; the viewport is set to it.
    Int2 size;
    /// Null when the scene has none.
    const Camera* camera;
    DrawStatistics& statistics;
};

/// Draws over the finished picture of the world. A Display makes its overlays once its context exists and destroys
/// them before it, so an overlay can own GL objects. It must not touch the engine in its destructor.
class IOverlay {
public:
    virtual ~IOverlay() = default;

    /// Finds depth test, culling, blending and scissor off and texture unit 0 active, and may leave any state behind.
    /// There is neither a depth nor a stencil buffer.
    virtual void Draw(const OverlayFrame& frame) = 0;
    /// Draws into the picture of the world before its edges are smoothed, after the opaque things and before the
    /// blended ones, so that what is solid in front hides it and what is blended over it shows over it. Finds the depth
    /// test and blending on, writing to depth and culling off and texture unit 0 active; it must leave them so. The
    /// frame always has a camera.
    virtual void DrawInWorld(const OverlayFrame& /*frame*/) {}
};

using OverlayFactory = std::function<std::unique_ptr<IOverlay>()>;

/// For the rest of this run; overlays are drawn in the order they were added.
void AddOverlay(OverlayFactory factory);

} // namespace Host
