#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "host/math/Math.h"
#include "host/scene/Layers.h"

namespace Host {

class Fields;
class Pathfinder;

struct NavMeshSettings {
    void Describe(Fields& fields);

    /// What is walked on.
    LayerMask ground;
    /// What is walked round, and never on.
    LayerMask obstacles;
    float agentRadius = 0.5f;
    float agentHeight = 2;
    float stepHeight = 0.4f;
};

struct NavMeshPath {
    /// From the start to the end, both included; empty when the start is off the mesh.
    std::vector<Vec3> corners;
    /// False when the path only gets as near to the goal as it can.
    bool isComplete = false;
};

/// Where a walker of some size can go. The scene's own is baked by its NavMeshSurface; tools may bake others.
class NavMesh {
public:
    /// Bakes from the solid colliders that are enabled now and belong to no rigid body.
    explicit NavMesh(const NavMeshSettings& settings);
    ~NavMesh();

    /// The nearest point of the mesh within a distance, in one of the areas of the mask.
    std::optional<Vec3> SamplePosition(const Vec3& point, float maxDistance, int areaMask = -1) const;

    /// Either end may lie up to `reach` beside the mesh, and a few units above or below it.
    NavMeshPath FindPath(const Vec3& from, const Vec3& to, float reach = 1) const;

    /// For the agents. Null when there is nothing to walk on.
    Pathfinder* GetPathfinder() const { return _pathfinder.get(); }

private:
    std::unique_ptr<Pathfinder> _pathfinder;
};

namespace Navigation {

/// An area mask has a bit for each area. Every polygon of a baked mesh lies in the walkable one.
constexpr int WalkableArea = 0;
constexpr int AllAreas = -1;

/// The mesh that the agents walk on; null until a surface has been baked.
const NavMesh* ActiveMesh();

/// The nearest point of the active mesh within a distance, in one of the areas of the mask.
std::optional<Vec3> SamplePosition(const Vec3& point, float maxDistance, int areaMask = AllAreas);

} // namespace Navigation
} // namespace Host
