/*
 * Adds the two types Material and Mesh and seven component types to the given registry, one Add
 * for each, so that a further render type needs a line of its own here.
 */
#include "host/render/RenderTypes.h"

#include "host/Host.h"
#include "host/render/Camera.h"
#include "host/render/Light.h"
#include "host/render/LineRenderer.h"
#include "host/render/MeshRenderer.h"
#include "host/render/ParticleSystem.h"
#include "host/render/SpriteRenderer.h"
#include "host/render/VirtualCamera.h"

namespace Host {

void RegisterRenderTypes(Registry& registry) {
    registry.Add<Material>();
    registry.Add<Mesh>();

    registry.Add<Camera>();
    registry.Add<Light>();
    registry.Add<LineRenderer>();
    registry.Add<MeshRenderer>();
    registry.Add<ParticleSystem>();
    registry.Add<SpriteRenderer>();
    registry.Add<VirtualCamera>();
}

} // namespace Host
