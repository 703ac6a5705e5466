#pragma once

#include <span>

#include "host/render/MeshData.h"

/// White primitives, centred on the origin. Round ones stand along y.
namespace Host::Shapes {

MeshData Box(const Vec3& size);
/// Each edge is rounded in this many steps.
MeshData RoundedBox(const Vec3& size, float radius, int steps);
/// The height includes the caps, so twice the radius or less gives a sphere.
MeshData Capsule(float radius, float height, int sides);
MeshData Dome(float radius, int sides);
/// A cylinder when the radii are equal. The rims are bevelled by `round`.
MeshData Cone(float bottomRadius, float topRadius, float height, float round, int sides);
/// The arc is centred on +z.
MeshData Torus(float radius, float tubeRadius, float arc, int sides, int tubeSides);
/// Turns (radius, y) points, from the bottom up, about y. Sharp corners stay sharp.
MeshData Lathe(std::span<const Vec2> profile, int sides);
/// A polygon in xy that does not cross itself, extruded along z.
MeshData Extrusion(std::span<const Vec2> outline, float depth);
/// Faces up.
MeshData Quad(const Vec2& size);
/// Concentric rings that face up, each given as (radius, alpha); v grows with the radius, up to 1.
MeshData Rings(std::span<const Vec2> rings, int sides);

/// The same triangles, each with its own normal.
MeshData Faceted(const MeshData& mesh);

} // namespace Host::Shapes
