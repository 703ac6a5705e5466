#pragma once

#include <optional>

#include "host/render/Light.h"
#include "host/render/gl/Frustum.h"

namespace Host {

/// What the sun sees of the ground in view.
struct ShadowView {
    Mat4 viewProjection;
    /// From the world to the shadow map's texture coordinates and depth.
    Mat4 toTexture;
    /// The size of a texel in the world, and in texture coordinates.
    float texelSize;
    Vec2 texelStep;
    Frustum frustum;

    /// What lies at or below the ground throws no shadow that anybody sees.
    bool Catches(const Extent& extent) const { return extent.max.y > 0.05f && frustum.Meets(extent); }
};

/// How the world is seen and lit in one frame.
struct View {
    Mat4 viewProjection;
    Frustum frustum;
    Vec3 eye;
    Quat eyeRotation;
    Vec3 toSun;
    Light::Colors light;
    std::optional<ShadowView> shadow;
    bool filtersShadows;
};

} // namespace Host
