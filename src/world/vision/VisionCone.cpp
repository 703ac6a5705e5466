/*
 * Draws a flat fan from directions that are worked out once in the cone's own space. Every frame
 * the cone moves to the eye of its vision; when a refresh is due, it casts one ray for each
 * direction and shortens the meshes to the distances found. Refreshes replace only vertex
 * positions, so the building and the cutting methods must lay out their vertices in the same
 * order, or the triangles would join the wrong points.
 */
#include "world/vision/VisionCone.h"

#include "host/physics/Physics.h"
#include "host/render/Material.h"
#include "host/render/MeshRenderer.h"
#include "world/vision/EnemyVision.h"

namespace Karvel::Scripts::Game::World {

namespace {

// The step is a divisor, so it must stay above zero even when half the angle rounds to 0.
constexpr float MinAngleStep = 0.01f;
/// Keeps the last step of an angle that divides evenly from being lost to rounding.
constexpr float StepTolerance = 0.001f;
constexpr Host::Vec2 UvFar{0, 0.9f};

} // namespace

void VisionCone::Describe(Host::Fields& fields) {
    fields.Optional("obstacle_mask", obstacle_mask);
    fields.Optional("show_two_levels", show_two_levels);
    fields.Optional("cone_material", cone_material);
    fields.Optional("cone_far_material", cone_far_material);
    fields.Optional("sort_order", sort_order);
    fields.Optional("precision", precision);
    fields.Optional("refresh_rate", refresh_rate);
    if (precision < 1) {
        fields.Fail("the precision must be 1 or more");
    }
}

void VisionCone::Initialize(EnemyVision& vision, bool shouldRecalculate) {
    // The angle and ranges are copied, so a later change in the vision does not reach the cone.
    target = &vision;
    vision_angle = vision.VisionAngle();
    vision_range = vision.VisionRange();
    vision_near_range = vision.VisionNearRange();
    shouldUpdateMainLevel = shouldRecalculate;
}

void VisionCone::OnCreate() {
    render = &AddRenderer(GetObject(), mesh, cone_material);
    if (show_two_levels) {
        render_far = &AddRenderer(Host::Object::Create("FarCone", &GetObject()), mesh_far, cone_far_material);
    }
}

Host::MeshRenderer& VisionCone::AddRenderer(Host::Object& object, const Host::Mesh& drawn,
                                            Host::Material* material) const {
    auto& renderer = object.Add<Host::MeshRenderer>();
    renderer.SetMesh(&drawn);
    renderer.SetSharedMaterial(material);
    renderer.SetCastShadows(false);
    renderer.SetReceiveShadows(false);
    renderer.SetSortOrder(sort_order);
    return renderer;
}

void VisionCone::OnStart() {
    BuildDirections();
    BuildFan();
    if (show_two_levels) {
        BuildFarBand();
    }
}

void VisionCone::BuildDirections() {
    const auto halfAngle = static_cast<float>(std::max(Host::RoundToInt(vision_angle / 2), 0));
    // An angle of 30 with a precision of 60 gives a half angle of 15, a step of 0.5 and 61
    // directions. The half angle caps the step, so a precision of 1 still gives three: both edges
    // and the middle.
    const float step = std::max(std::min(vision_angle / static_cast<float>(precision), halfAngle), MinAngleStep);
    const int count = static_cast<int>(2 * halfAngle / step + StepTolerance) + 1;
    for (int i = 0; i < count; ++i) {
        const float radians = (static_cast<float>(i) * step - halfAngle) * Host::DegToRad;
        _directions.emplace_back(-std::sin(radians), 0, std::cos(radians));
    }
    // The ray pass writes into these in place, so they need one slot for each direction
    // beforehand.
    _worldDirections.resize(_directions.size());
    _distances.resize(_directions.size());
}

void VisionCone::BuildFan() {
    Host::MeshData fan;
    fan.vertices.emplace_back();
    for (std::uint32_t k = 0; k < _directions.size(); ++k) {
        fan.vertices.push_back({.position = _directions[k] * vision_range, .uv = UvFar});
        if (k > 0) {
            // Vertex 0 is the tip, so direction k is vertex k + 1, and each triangle joins it to
            // the direction before.
            fan.indices.insert(fan.indices.end(), {0, k + 1, k});
        }
    }
    mesh.SetData(std::move(fan));
}

void VisionCone::BuildFarBand() {
    Host::MeshData band;
    for (std::uint32_t k = 0; k < _directions.size(); ++k) {
        // Both vertices start at the full range, so the band has no area until the first refresh
        // moves them apart.
        band.vertices.insert(band.vertices.end(), 2, {.position = _directions[k] * vision_range, .uv = UvFar});
        if (const std::uint32_t inner = 2 * k; k > 0) {
            // Direction k owns vertices 2k (inner) and 2k + 1 (outer). For k = 1 the two triangles
            // are 2, 3, 0 and 0, 3, 1.
            band.indices.insert(band.indices.end(), {inner, inner + 1, inner - 2, inner - 2, inner + 1, inner - 1});
        }
    }
    mesh_far.SetData(std::move(band));
}

void VisionCone::OnUpdate() {
    timer += Host::Time::DeltaTime();
    if (!target) {
        GetObject().Destroy();
        return;
    }
    GetTransform().SetPositionAndRotation(target->GetEye(), target->GetTransform().Rotation());

    // With one level and no recalculation the fan keeps its full shape and no rays are cast.
    if (timer <= refresh_rate || !(shouldUpdateMainLevel || show_two_levels)) {
        return;
    }
    timer = 0;
    CastRays();
    if (shouldUpdateMainLevel) {
        CutFan();
    }
    if (show_two_levels) {
        CutFarBand();
    }
}

void VisionCone::CastRays() {
    const Host::Quat rotation = GetTransform().Rotation();
    std::ranges::transform(_directions, _worldDirections.begin(), [&](const auto& local) { return rotation * local; });
    Host::Physics::RaycastFan(GetTransform().Position(), _worldDirections, vision_range, obstacle_mask, _distances);
}

void VisionCone::CutFan() {
    const float length = show_two_levels ? vision_near_range : vision_range;
    _vertices.assign(1, Host::Zero);
    for (std::size_t k = 0; k < _directions.size(); ++k) {
        _vertices.push_back(_directions[k] * std::min(_distances[k], length));
    }
    mesh.SetPositions(_vertices);
}

void VisionCone::CutFarBand() {
    _vertices.clear();
    for (std::size_t k = 0; k < _directions.size(); ++k) {
        _vertices.push_back(_directions[k] * vision_near_range);
        // With a near range of 3, a hit at 4 draws the band from 3 to 4, while a hit at 2 folds it
        // to nothing at 3.
        _vertices.push_back(_directions[k] * std::max(_distances[k], vision_near_range));
    }
    mesh_far.SetPositions(_vertices);
}

} // namespace Karvel::Scripts::Game::World
