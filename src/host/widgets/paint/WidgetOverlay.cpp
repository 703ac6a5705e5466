#include "host/widgets/paint/WidgetOverlay.h"

#include <glm/gtc/matrix_transform.hpp>

#include "host/engine/PerRun.h"
#include "host/render/Camera.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/WidgetSystem.h"

namespace Host {
namespace {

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
    Gl::SetAttribute(0, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Gl::SetAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    Gl::SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    glBindVertexArray(0);
}

void WidgetOverlay::Draw(const OverlayFrame& frame) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    PaintAndDraw(frame, false);
}

void WidgetOverlay::DrawInWorld(const OverlayFrame& frame) {
    // The alpha of the world's picture stays as the world left it.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    PaintAndDraw(frame, true);
}

void WidgetOverlay::PaintAndDraw(const OverlayFrame& frame, bool isInWorld) {
    PaintWidgets(frame, isInWorld);
    if (_atlas.IsFull()) {
        _atlas.Clear();
        PaintWidgets(frame, isInWorld);
    }
    if (_painter.Batches().empty()) {
        return;
    }

    _program.Use();
    glBindVertexArray(_vertexArray.Id());
    Gl::Upload(GL_ARRAY_BUFFER, _vertexBuffer, _painter.Vertices());
    for (const Painter::Batch& batch : _painter.Batches()) {
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
        frame.statistics.drawCalls += 1;
        frame.statistics.triangles += batch.count / 3;
    }
}

void WidgetOverlay::PaintWidgets(const OverlayFrame& frame, bool isInWorld) {
    const Vec2 size(frame.size);
    const Mat4 screenToClip = glm::scale(glm::translate(Mat4(1), {-1, -1, 0}), Vec3(2.0f / size, 0));

    _painter.Clear();
    const Canvas* canvas = nullptr;
    Mat4 worldToCanvas(1);
    for (const auto& entry : PerRun<WidgetSystem>().Gather()) {
        const Transform& transform = entry.component->GetTransform();
        const bool isSeen = entry.canvas->IsOnScreen() || frame.camera;
        if (!entry.widget || !isSeen || entry.canvas->IsOccluded() != isInWorld || entry.state.tint.a <= 0 ||
            IsFlattened(transform)) {
            continue;
        }
        if (entry.canvas != canvas) {
            canvas = entry.canvas;
            const Mat4& canvasToWorld = canvas->GetTransform().LocalToWorld();
            worldToCanvas = glm::inverse(canvasToWorld);
            _painter.BeginCanvas((canvas->IsOnScreen() ? screenToClip : frame.camera->ViewProjection()) *
                                 canvasToWorld);
        }
        _painter.BeginWidget(worldToCanvas * transform.LocalToWorld(), entry.state);
        entry.widget->Paint(_painter);
    }
}

} // namespace Host
