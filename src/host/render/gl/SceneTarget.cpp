/*
 * Gives the world a colour texture and a depth buffer to be drawn into, then brings the colour to
 * the window. Bind comes first in a frame, then the drawing, then Resolve, which either runs the
 * smoothing shader or copies the pixels as they are.
 */
#include "host/render/gl/SceneTarget.h"

namespace Host {

namespace {

// The vertices 0, 1 and 2 land on (-1, -1), (3, -1) and (-1, 3): one triangle that covers the
// viewport, with place running from 0 to 1 inside it.
constexpr std::string_view VertexShader = R"(
out vec2 place;
void main() {
    place = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(place * 2.0 - 1.0, 0.0, 1.0);
}
)";

/// Finds the direction of the edge through a pixel from the brightness of its corners, and blurs along it.
constexpr std::string_view FragmentShader = R"(
uniform sampler2D picture;
uniform vec2 pixel;
in vec2 place;
out vec4 result;

float Brightness(vec2 corner) { return dot(texture(picture, place + corner * pixel).rg, vec2(0.5)); }

void main() {
    float rising = Brightness(vec2(0.5, 0.5)) - Brightness(vec2(-0.5, -0.5));
    float falling = Brightness(vec2(0.5, -0.5)) - Brightness(vec2(-0.5, 0.5));
    vec2 along = vec2(falling - rising, falling + rising);
    vec2 size = abs(along);
    along = clamp(along / (min(size.x, size.y) * 2.5 + 0.08), -1.1, 1.1) * pixel;
    result = 0.5 * (texture(picture, place + along) + texture(picture, place - along));
}
)";

} // namespace

SceneTarget::SceneTarget(const Int2& size)
    : _size(size), _color(Gl::MakeTexture(GL_RGBA8, size)), _smoothing(VertexShader, FragmentShader) {
    glBindRenderbuffer(GL_RENDERBUFFER, _depth.Id());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, _target.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color.Id(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth.Id());

    _smoothing.Use();
    // The size of one pixel in texture coordinates. Half of it leads to a pixel's corner, where
    // the linear filter averages four pixels. The program keeps the value, so setting it once is
    // enough.
    glUniform2f(_smoothing.Uniform("pixel"), 1 / static_cast<float>(size.x), 1 / static_cast<float>(size.y));
}

void SceneTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _target.Id());
    glViewport(0, 0, _size.x, _size.y);
}

void SceneTarget::Resolve(const Int2& origin, bool smoothsEdges, DrawStatistics& statistics) const {
    // Only the drawing side moves to the window. The blit below reads from what Bind left on the
    // reading side, so nothing else may be bound there in between.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(origin.x, origin.y, _size.x, _size.y);
    ++statistics.drawCalls;
    if (smoothsEdges) {
        // Where the four corners are equally bright the offset is zero, and the pixel comes out
        // unchanged.
        _smoothing.Use();
        // The sampler is never set and so keeps its initial 0, which means that texture unit 0 has
        // to be active.
        glBindTexture(GL_TEXTURE_2D, _color.Id());
        // The shader needs only gl_VertexID; an array without attributes keeps those of earlier
        // meshes out.
        glBindVertexArray(_noVertices.Id());
        glDrawArrays(GL_TRIANGLES, 0, 3);
    } else {
        const Int2 end = origin + _size;
        glBlitFramebuffer(0, 0, _size.x, _size.y, origin.x, origin.y, end.x, end.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace Host
