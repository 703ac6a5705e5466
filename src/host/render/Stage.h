#pragma once

#include <span>
#include <vector>

#include "host/render/Material.h"
#include "host/render/Overlay.h"

namespace Host {

class Camera;
class Light;
class Renderer;

/// Lists what there is to draw, for a Display to read. Only the host uses it, as PerRun<Stage>().
class Stage {
public:
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    std::span<Renderer* const> Renderers() const { return _renderers; }

    /// Grows whenever a static renderer appears.
    int sceneryVersion = 0;
    /// The enabled ones, the newest last.
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<OverlayFactory> overlays;
    /// For renderers that name none.
    const Material plainMaterial{};

private:
    std::vector<Renderer*> _renderers;
};

} // namespace Host
