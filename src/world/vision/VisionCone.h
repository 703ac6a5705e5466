#pragma once

#include "host/Host.h"
#include "host/render/Mesh.h"

namespace Host {
class Material;
class MeshRenderer;
} // namespace Host

namespace Karvel::Scripts::Game::World {

class EnemyVision;

/// Draws what an enemy can see: a flat fan that is cut short where a wall stands in the way. With two levels the fan
/// covers the near range, and a band of another material the rest.
class VisionCone final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

    /// Takes over the vision's angle and ranges. Must come before the cone's first frame.
    void Initialize(EnemyVision& vision, bool shouldRecalculate);

    EnemyVision& Target() const { return *target; }
    Host::MeshRenderer& CloseRenderer() const { return *render; }
    /// Null with one level.
    Host::MeshRenderer* FarRenderer() const { return render_far.Get(); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    Host::MeshRenderer& AddRenderer(Host::Object& object, const Host::Mesh& drawn, Host::Material* material) const;
    void BuildDirections();
    void BuildFan();
    void BuildFarBand();
    void CastRays();
    void CutFan();
    void CutFarBand();

    Host::Ref<EnemyVision> target;
    float vision_angle = 30;
    float vision_range = 5;
    float vision_near_range = 3;
    Host::LayerMask obstacle_mask = Host::LayerMask::All();
    bool show_two_levels = false;
    bool shouldUpdateMainLevel = true;
    Host::Material* cone_material = nullptr;
    Host::Material* cone_far_material = nullptr;
    int sort_order = 1;
    int precision = 60;
    float refresh_rate = 0;

    Host::Ref<Host::MeshRenderer> render;
    Host::Mesh mesh;
    Host::Ref<Host::MeshRenderer> render_far;
    Host::Mesh mesh_far;
    float timer = 0;

    // One entry for each angle step; these and the vertices are kept so that a refresh allocates nothing.
    std::vector<Host::Vec3> _directions;
    std::vector<Host::Vec3> _worldDirections;
    std::vector<float> _distances;
    std::vector<Host::Vec3> _vertices;
};

} // namespace Karvel::Scripts::Game::World
