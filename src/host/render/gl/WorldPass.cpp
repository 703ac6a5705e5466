/*
 * Turns the stage into a finished picture in the window, by way of a target of its own. Draw
 * gathers the view and two lists, one of moving things and one of scenery, then fills the shadow
 * map, the opaque surfaces and what is blended over them. That order matters, because later steps
 * read the depths that earlier ones leave. The shadow map, the target and the sprite textures
 * outlast the frame, and are made only when a size changes or a sprite is first seen.
 */
#include "host/render/gl/WorldPass.h"

#include <glm/gtc/matrix_transform.hpp>

#include "host/engine/PerRun.h"
#include "host/render/Camera.h"
#include "host/render/Graphics.h"
#include "host/render/Stage.h"
#include "host/widgets/Sprite.h"

namespace Host {

namespace {

struct Quality {
    /// Zero for no shadows.
    Int2 shadowMapSize;
    bool filtersShadows;
    bool smoothsEdges;
};

// Indexed by the quality level: 0 has neither shadows nor smoothing, 1 has both, and 2 adds a
// larger shadow map and its filter.
constexpr std::array<Quality, Graphics::HighestQualityLevel + 1> Qualities{
    {{{0, 0}, false, false}, {{448, 768}, false, true}, {{576, 1024}, true, true}}};

/// The longer side of a sprite's texture.
constexpr float SpritePixels = 256;
/// How far in front of a surface something must stand to show it through: further than the creature's eyes stand out.
constexpr float ThroughWallsMargin = 0.4f;

const Quality& CurrentQuality() {
    return Qualities[static_cast<std::size_t>(Graphics::QualityLevel())];
}

void SetEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

} // namespace

void WorldPass::Draw(const Camera& camera, const Int2& origin, const Int2& size,
                     std::span<const std::unique_ptr<IOverlay>> overlays, DrawStatistics& statistics) {
    if (!_target || _target->Size() != size) {
        _target.emplace(size);
    }
    const Stage& stage = PerRun<Stage>();
    const View view = MakeView(stage, camera);
    const DrawList& scenery = _scenery.Prepare(stage, view);
    const DrawList& moving = _batcher.Prepare(stage, view);
    const std::array lists{&moving, &scenery};

    glFrontFace(GL_CW);
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    // Depth writes are switched off further down, and glClear obeys that switch, so without this
    // line old depths could survive into the next frame.
    glDepthMask(GL_TRUE);
    if (view.shadow) {
        _shadowMap->Draw(*view.shadow, lists, statistics);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, _shadowMap->Depth().Id());
        // BindSprite binds to whichever unit is active, and sprites are read from unit 0.
        glActiveTexture(GL_TEXTURE0);
    }

    // Drawing the shadow map binds a framebuffer of its own, so the target is bound after it.
    _target->Bind();
    const Color background = camera.BackgroundColor();
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (const DrawList* list : lists) {
        for (const Batch& batch : list->opaque) {
            DrawBatch(*list, batch, view, statistics);
        }
    }

    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Paint in the world lies on what is solid, and under what is blended over it.
    glDisable(GL_CULL_FACE);
    for (const auto& overlay : overlays) {
        overlay->DrawInWorld({size, &camera, statistics});
    }
    DrawThroughWalls(moving, view, statistics);
    for (const Batch& batch : moving.blended) {
        const GLenum behind = batch.surface.blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
        // At an alpha of 0.25 a quarter of the colour is added to three quarters of what is
        // behind, or to all of it when additive. The target's own alpha stays as it is.
        glBlendFuncSeparate(GL_SRC_ALPHA, behind, GL_ZERO, GL_ONE);
        DrawBatch(moving, batch, view, statistics);
    }

    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    _target->Resolve(origin, CurrentQuality().smoothsEdges, statistics);
}

View WorldPass::MakeView(const Stage& stage, const Camera& camera) {
    // The last light in the list serves as the sun; without one, light comes from straight above
    // in the default colours.
    const Light* light = stage.lights.empty() ? nullptr : stage.lights.back();
    const Mat4 viewProjection = camera.ViewProjection();
    View view{.viewProjection = viewProjection,
              .frustum = Frustum(viewProjection),
              .eye = camera.GetTransform().Position(),
              .eyeRotation = camera.GetTransform().Rotation(),
              .toSun = light ? -light->GetTransform().Forward() : Up,
              .light = light ? light->GetColors() : Light::Colors{},
              .shadow = {},
              .filtersShadows = CurrentQuality().filtersShadows};

    const Int2 mapSize = CurrentQuality().shadowMapSize;
    if (light && light->Shadows() != LightShadows::None && mapSize.x > 0) {
        if (!_shadowMap || _shadowMap->Size() != mapSize) {
            // This binds a framebuffer and a texture, so it has to happen before the target is
            // bound.
            _shadowMap.emplace(mapSize);
        }
        view.shadow = _shadowMap->Fit(camera, view.toSun);
    }
    return view;
}

void WorldPass::DrawBatch(const DrawList& list, const Batch& batch, const View& view, DrawStatistics& statistics) {
    SetEnabled(GL_CULL_FACE, !batch.surface.isTwoSided);
    if (batch.sprite) {
        BindSprite(*batch.sprite);
    }
    _shaders.Use(batch, view);
    list.buffer.Draw(batch.range, statistics);
}

void WorldPass::DrawThroughWalls(const DrawList& list, const View& view, DrawStatistics& statistics) {
    // Drawn nearer by the margin and only where that is still behind what the eye sees.
    View nearer = view;
    // A surface 5 away is tested as if it were at 4.6. A wall at 4 lets it show, whereas its own
    // depth of 5, or an eye at 4.8, rejects it.
    nearer.viewProjection = glm::translate(view.viewProjection, view.eyeRotation * Back * ThroughWallsMargin);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glDepthFunc(GL_GREATER);
    for (const Batch& batch : list.opaque) {
        const Color& color = batch.surface.throughWalls;
        if (color.a <= 0) {
            continue;
        }
        Batch flat = batch;
        flat.surface = Surface{.blend = Blend::Alpha, .isLit = false, .emission = Color{color.r, color.g, color.b, 1}};
        // Black wipes out the vertex colours, so the emission alone gives the colour, while the
        // alpha still sets the strength.
        flat.color = Color{0, 0, 0, color.a};
        DrawBatch(list, flat, nearer, statistics);
    }
    glDepthFunc(GL_LESS);
}

void WorldPass::BindSprite(const Sprite& sprite) {
    if (const auto found = _sprites.find(&sprite); found != _sprites.end()) {
        glBindTexture(GL_TEXTURE_2D, found->second.Id());
        return;
    }
    const Bitmap bitmap = sprite.Rasterize(SpritePixels / std::max(sprite.Size().x, sprite.Size().y));
    _sprites.emplace(&sprite, Gl::MakeTexture(GL_RGBA8, bitmap.size));
    // This fills whichever texture is bound, so it relies on MakeTexture leaving the new one
    // bound, as does the draw that follows.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
}

} // namespace Host
