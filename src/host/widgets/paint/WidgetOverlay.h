#pragma once

// Private to the host: no public header includes this one.

#include "host/render/Overlay.h"
#include "host/render/gl/Gl.h"
#include "host/widgets/paint/Painter.h"

namespace Host {

/// Draws every canvas over the picture of the world.
class WidgetOverlay final : public IOverlay {
public:
    WidgetOverlay();

    void Draw(const OverlayFrame& frame) override;

private:
    void PaintWidgets(const OverlayFrame& frame);

    Gl::Program _program;
    Gl::VertexArray _vertexArray;
    Gl::Buffer _vertexBuffer;
    Atlas _atlas;
    Painter _painter{_atlas};
};

} // namespace Host
