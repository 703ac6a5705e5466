#pragma once

// Private to the host: no public header includes this one.

#include "host/render/Overlay.h"
#include "host/render/gl/Gl.h"
#include "host/widgets/paint/Painter.h"

namespace Host {

/// Draws the canvases over the picture of the world, and the occluded ones in it.
class WidgetOverlay final : public IOverlay {
public:
    WidgetOverlay();

    void Draw(const OverlayFrame& frame) override;
    void DrawInWorld(const OverlayFrame& frame) override;

private:
    void PaintAndDraw(const OverlayFrame& frame, bool isInWorld);
    void PaintWidgets(const OverlayFrame& frame, bool isInWorld);

    Gl::Program _program;
    Gl::VertexArray _vertexArray;
    Gl::Buffer _vertexBuffer;
    Atlas _atlas;
    Painter _painter{_atlas};
};

} // namespace Host
