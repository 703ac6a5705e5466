/*
 * Swaps the shared material of the cone's close renderer when its enemy's vision reports a target
 * seen, detected or lost. The far renderer is left as it is.
 */
#include "world/vision/VisionConeMaterialUpdater.h"

#include "host/render/Material.h"
#include "host/render/MeshRenderer.h"
#include "world/vision/EnemyVision.h"
#include "world/vision/VisionCone.h"

namespace Karvel::Scripts::Game::World {

void VisionConeMaterialUpdater::Describe(Host::Fields& fields) {
    fields.Required("noTargetMaterial", _noTargetMaterial);
    fields.Required("targetMaterial", _targetMaterial);
    fields.Required("visionCone", _visionCone);
}

void VisionConeMaterialUpdater::OnStart() {
    // The cone must have been given its vision before this runs, since Target() dereferences it.
    EnemyVision& vision = _visionCone->Target();
    vision.onSeeTarget.Add(this, &VisionConeMaterialUpdater::ShowTarget);
    vision.onDetectTarget.Add(this, &VisionConeMaterialUpdater::ShowTarget);
    // This event repeats in every frame of an alert with nothing in sight, so its handler must
    // bear repeated calls.
    vision.onLostSeenTarget.Add(this, &VisionConeMaterialUpdater::ShowNoTarget);
    vision.onLostTarget.Add(this, &VisionConeMaterialUpdater::ShowNoTarget);
}

void VisionConeMaterialUpdater::ShowTarget() {
    _visionCone->CloseRenderer().SetSharedMaterial(_targetMaterial);
}

void VisionConeMaterialUpdater::ShowNoTarget() {
    _visionCone->CloseRenderer().SetSharedMaterial(_noTargetMaterial);
}

} // namespace Karvel::Scripts::Game::World
