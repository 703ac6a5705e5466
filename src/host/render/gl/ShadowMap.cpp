#include "host/render/gl/ShadowMap.h"

#include "host/render/Camera.h"

namespace Host {

namespace {

constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec3 position;
uniform mat4 matrix;
void main() { gl_Position = matrix * vec4(position, 1.0); }
)";

constexpr std::string_view FragmentShader = "void main() {}";

/// Shadows fall between these heights, and no deeper into the picture than this.
constexpr std::array<float, 2> ReceiverHeights{0, 3};
constexpr float FarthestReceiver = 48;
/// How far towards the sun a caster may stand.
constexpr float CasterReach = 20;
/// The span changes in steps, and shrinks reluctantly, so that a zoom does not make the edges swim.
constexpr float SpanStep = 2;
constexpr float SpanSlack = 2.5f * SpanStep;
constexpr float SlopeBias = 1.5f;
constexpr float ConstantBias = 4;

} // namespace

ShadowMap::ShadowMap(const Int2& size)
    : _size(size),
      _depth(Gl::MakeTexture(GL_DEPTH_COMPONENT16, size)),
      _program(VertexShader, FragmentShader),
      _matrix(_program.Uniform("matrix")) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindFramebuffer(GL_FRAMEBUFFER, _target.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth.Id(), 0);
}

ShadowView ShadowMap::Fit(const Camera& camera, const Vec3& toSun) {
    // Levels run along z, and so does the map's long side.
    const Quat toLight = glm::conjugate(LookRotation(-toSun, Forward));
    const Vec3 eye = camera.GetTransform().Position();
    Extent seen;
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        const Vec3 direction = camera.ViewportToDirection(corner);
        for (const float height : ReceiverHeights) {
            const float depth = direction.y < 0 ? (height - eye.y) / direction.y : FarthestReceiver;
            seen.Add(toLight * WithY(eye + direction * Clamp(depth, 0.0f, FarthestReceiver), height));
        }
    }

    const Vec2 needed = Vec2(seen.max - seen.min);
    for (int axis = 0; axis < 2; ++axis) {
        if (needed[axis] > _span[axis] || needed[axis] < _span[axis] - SpanSlack) {
            _span[axis] = (std::floor(needed[axis] / SpanStep) + 1) * SpanStep;
        }
    }
    const Vec2 texel = _span / Vec2(_size);
    const Vec2 center = glm::round(Vec2(seen.Center()) / texel) * texel;
    const Vec2 low = center - _span / 2.0f;
    const Vec2 high = center + _span / 2.0f;
    const Mat4 viewProjection =
        glm::orthoLH_NO(low.x, high.x, low.y, high.y, seen.min.z - CasterReach, seen.max.z + 1) *
        glm::mat4_cast(toLight);
    return {viewProjection, Compose(Vec3(0.5f), Identity, Vec3(0.5f)) * viewProjection, std::max(texel.x, texel.y),
            1.0f / Vec2(_size), Frustum(viewProjection)};
}

void ShadowMap::Draw(const ShadowView& view, std::span<const DrawList* const> lists, DrawStatistics& statistics) const {
    glBindFramebuffer(GL_FRAMEBUFFER, _target.Id());
    glViewport(0, 0, _size.x, _size.y);
    glClear(GL_DEPTH_BUFFER_BIT);

    // The outermost texels stay clear, so whatever lies beyond the map is lit.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, _size.x - 2, _size.y - 2);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(SlopeBias, ConstantBias);
    _program.Use();
    glUniformMatrix4fv(_matrix, 1, GL_FALSE, &view.viewProjection[0][0]);
    for (const DrawList* list : lists) {
        list->buffer.Draw(list->casters, statistics);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
}

} // namespace Host
