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
    /// Both sets of widgets at once, so that the world's pass and the overlay share one look at them.
    void Paint(const OverlayFrame& frame);
    void PaintWidgets(const OverlayFrame& frame);
    void Submit(const Painter& painter, DrawStatistics& statistics);

    Gl::Program _program;
    Gl::VertexArray _vertexArray;
    Gl::Buffer _vertexBuffer;
    Atlas _atlas;
    Painter _painter{_atlas};
    Painter _worldPainter{_atlas};
    /// The world's pass of this frame has painted both.
    bool _isPainted = false;
};

} // namespace Host
