/*
 * Turns the gathered widgets into triangles on the CPU and draws them with one small shader. Paint
 * fills two painters in a single pass: occluded canvases go to the one DrawInWorld submits, the
 * others to the one Draw submits. Within a frame DrawInWorld has to come first, because Draw
 * reuses its result and paints for itself only when that pass did not run. Both painters take
 * their pictures from the same atlas, so they are always rebuilt together.
 */
#include "host/widgets/paint/WidgetOverlay.h"

#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "host/engine/PerRun.h"
#include "host/render/Camera.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/WidgetSystem.h"

namespace Host {
namespace {

// Painter has already moved the positions to clip space, so no matrix is needed here. The colour
// can be flat because Painter gives all corners of a triangle the same one.
constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
out vec2 vUv;
flat out vec4 vColor;
void main() {
    gl_Position = position;
    vUv = uv;
    vColor = color;
})";

constexpr std::string_view FragmentShader = R"(
uniform sampler2D picture;
in vec2 vUv;
flat in vec4 vColor;
out vec4 result;
void main() {
    result = texture(picture, vUv) * vColor;
})";

bool IsFlattened(const Transform& transform) {
    const Vec3 scale = transform.Scale();
    return scale.x == 0 || scale.y == 0;
}

} // namespace

WidgetOverlay::WidgetOverlay() : _program(VertexShader, FragmentShader) {
    using Vertex = Painter::Vertex;
    glBindVertexArray(_vertexArray.Id());
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer.Id());
    // The locations 0, 1 and 2 must match the layout in VertexShader, and the buffer must be bound
    // first, since an attribute keeps the buffer bound when it is set.
    Gl::SetAttribute(0, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Gl::SetAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    Gl::SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    glBindVertexArray(0);
}

void WidgetOverlay::DrawInWorld(const OverlayFrame& frame) {
    Paint(frame);
    _isPainted = true;
    // The alpha of the world's picture stays as the world left it.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    Submit(_worldPainter, frame.statistics);
}

void WidgetOverlay::Draw(const OverlayFrame& frame) {
    // The world's pass has painted this frame's widgets already, unless there was no camera.
    if (!std::exchange(_isPainted, false)) {
        Paint(frame);
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Submit(_painter, frame.statistics);
}

void WidgetOverlay::Paint(const OverlayFrame& frame) {
    PaintWidgets(frame);
    // Clearing the atlas makes the patches already painted worthless, so both painters start
    // again. The second pass is not checked.
    if (_atlas.IsFull()) {
        _atlas.Clear();
        PaintWidgets(frame);
    }
}

void WidgetOverlay::PaintWidgets(const OverlayFrame& frame) {
    const Vec2 size(frame.size);
    // Maps pixels to clip space: with a width of 1920, x = 0 gives -1, 960 gives 0 and 1920 gives
    // 1. Depth becomes 0.
    const Mat4 screenToClip = glm::scale(glm::translate(Mat4(1), {-1, -1, 0}), Vec3(2.0f / size, 0));

    _painter.Clear();
    _worldPainter.Clear();
    const Canvas* canvas = nullptr;
    Painter* painter = &_painter;
    Mat4 worldToCanvas(1);
    for (const auto& entry : PerRun<WidgetSystem>().Gather()) {
        const Transform& transform = entry.component->GetTransform();
        // A canvas in the world needs a camera; skipping it here is what allows frame.camera to be
        // dereferenced below.
        const bool isSeen = entry.canvas->IsOnScreen() || frame.camera;
        if (!entry.widget || !isSeen || entry.state.tint.a <= 0 || IsFlattened(transform)) {
            continue;
        }
        // The inverse and the clip matrix are worked out only when the canvas changes, so
        // neighbouring entries of one canvas share them.
        if (entry.canvas != canvas) {
            canvas = entry.canvas;
            painter = canvas->IsOccluded() ? &_worldPainter : &_painter;
            const Mat4& canvasToWorld = canvas->GetTransform().LocalToWorld();
            worldToCanvas = glm::inverse(canvasToWorld);
            painter->BeginCanvas((canvas->IsOnScreen() ? screenToClip : frame.camera->ViewProjection()) *
                                 canvasToWorld);
        }
        painter->BeginWidget(worldToCanvas * transform.LocalToWorld(), entry.state);
        entry.widget->Paint(*painter);
    }
}

void WidgetOverlay::Submit(const Painter& painter, DrawStatistics& statistics) {
    if (painter.Batches().empty()) {
        return;
    }
    _program.Use();
    glBindVertexArray(_vertexArray.Id());
    Gl::Upload(GL_ARRAY_BUFFER, _vertexBuffer, painter.Vertices());
    // Batches are drawn in painting order, so later widgets cover earlier ones. An uncut rectangle
    // adds 6 vertices, or 2 triangles; one cut away whole can leave a batch with a count of 0.
    for (const Painter::Batch& batch : painter.Batches()) {
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
        statistics.drawCalls += 1;
        statistics.triangles += batch.count / 3;
    }
}

} // namespace Host
