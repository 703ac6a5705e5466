#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>

#include "host/render/gl/Batcher.h"
#include "host/render/gl/SceneTarget.h"
#include "host/render/gl/Scenery.h"
#include "host/render/gl/ShadowMap.h"
#include "host/render/gl/SurfaceShaders.h"

namespace Host {

/// Draws the stage as a camera sees it: shadows, opaque things, what the overlays draw in the world, blended things,
/// and then the smoothing.
class WorldPass {
public:
    /// Into the window, at this origin, with what the overlays draw in the world. It leaves depth test, culling and
    /// blending off.
    void Draw(const Camera& camera, const Int2& origin, const Int2& size,
              std::span<const std::unique_ptr<IOverlay>> overlays, DrawStatistics& statistics);

private:
    View MakeView(const Stage& stage, const Camera& camera);
    void DrawBatch(const DrawList& list, const Batch& batch, const View& view, DrawStatistics& statistics);
    /// Opaque surfaces that show through what hides them, as their flat colour.
    void DrawThroughWalls(const DrawList& list, const View& view, DrawStatistics& statistics);
    void BindSprite(const Sprite& sprite);

    Scenery _scenery;
    Batcher _batcher;
    SurfaceShaders _shaders;
    std::optional<ShadowMap> _shadowMap;
    std::optional<SceneTarget> _target;
    std::map<const Sprite*, Gl::Texture> _sprites;
};

} // namespace Host
