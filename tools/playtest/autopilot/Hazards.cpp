/*
 * Takes a snapshot, on construction, of the enabled sight cones and the boxes around lasers,
 * watched zones and shooters' patches, then prices a point by summing the dangers that cover it.
 * Nothing is refreshed afterwards, so LevelPilot builds a new one for each decision that needs it.
 * It serves as the Danger of a FloorMap flood, and on a bonus run it is sampled directly along
 * each lane.
 */
#include "playtest/autopilot/Hazards.h"

#include "core/behaviours/TriggerListeners.h"
#include "host/physics/Collider.h"
#include "playtest/GameView.h"
#include "world/elements/LaserWall.h"
#include "world/enemies/cameras/CameraVision.h"
#include "world/enemies/shooters/StaticShooterSpawner.h"
#include "world/vision/EnemyVision.h"
#include "world/vision/NoiseZone.h"

namespace Karvel::Playtest {
namespace {

namespace World = Scripts::Game::World;

constexpr float ConeDanger = 10;
constexpr float AlarmDanger = 3;
constexpr float FireDanger = 6;
constexpr float LaserDanger = 20;

// Added to every half size, so that a way is charged before it touches the real edge.
constexpr float Clearance = 0.9f;
constexpr float ConeMarginDegrees = 8;

// Turns the collider's size into world axes: a box of 4 by 1 by 0.2 under a quarter turn about y
// gives 0.1, 0.5 and 2. With neither collider, the scale itself is the half size.
Host::Vec3 HalfSize(const Host::Object& object) {
    if (const auto* box = object.Find<Host::BoxCollider>()) {
        return glm::abs(object.GetTransform().Rotation() * (box->Size() * object.GetTransform().Scale())) / 2.0f;
    }
    const auto* sphere = object.Find<Host::SphereCollider>();
    return object.GetTransform().Scale() * (sphere ? sphere->Radius() : 1);
}

} // namespace

template <class Component, class Test>
void Hazards::AddAreas(float danger, Test test) {
    for (const Component* component : AllInLevel<Component>()) {
        if (component->IsActiveAndEnabled() && test(*component)) {
            _areas.push_back(
                {component->GetTransform().Position(), HalfSize(component->GetObject()) + Clearance, danger});
        }
    }
}

Hazards::Hazards() {
    for (const World::EnemyVision* vision : World::EnemyVision::GetAll()) {
        if (vision->IsActiveAndEnabled()) {
            // The margin widens each side of the cone: an angle of 60 degrees is stored as the
            // cosine of 30 + 8 = 38, about 0.79.
            _cones.push_back({Host::Flat(vision->GetEye()),
                              Host::Normalized(Host::Flat(vision->GetTransform().Forward())), vision->VisionRange(),
                              std::cos((vision->VisionAngle() / 2 + ConeMarginDegrees) * Host::DegToRad)});
        }
    }
    const auto any = [](const auto& /*component*/) { return true; };
    AddAreas<World::LaserWall>(LaserDanger, any);
    AddAreas<World::CameraVision>(AlarmDanger, any);
    AddAreas<World::NoiseZone>(AlarmDanger, any);
    // A static shooter's red patch, for as long as he lives to fire into it.
    AddAreas<Scripts::TriggerEnterListener>(FireDanger, [](const Scripts::TriggerEnterListener& zone) {
        const Host::Object* marker = zone.GetObject().Parent();
        return marker && marker->Find<World::StaticShooterSpawner>();
    });
}

float Hazards::operator()(const Host::Vec3& point) const {
    float danger = 0;
    for (const Cone& cone : _cones) {
        const Host::Vec3 offset = point - cone.eye;
        // No point is nearer than its z offset, so this spares far cones the square root.
        if (std::abs(offset.z) < cone.range) {
            const float distance = Host::Length(offset);
            // The dot product is distance times the cosine of the angle, as forward has unit
            // length, so no division is needed even at the eye itself.
            danger +=
                distance < cone.range && Host::Dot(offset, cone.forward) > cone.cosine * distance ? ConeDanger : 0;
        }
    }
    for (const Area& area : _areas) {
        const Host::Vec3 offset = glm::abs(point - area.centre);
        // Height is ignored, and overlaps add up: a laser inside a cone costs 20 + 10 = 30.
        danger += offset.x < area.halfSize.x && offset.z < area.halfSize.z ? area.danger : 0;
    }
    return danger;
}

} // namespace Karvel::Playtest
