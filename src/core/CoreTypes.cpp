/*
 * Makes the core library's component classes known to the registry, so that authored content can
 * name them. RegisterGameTypes calls this before the game's own registrations and also guards
 * against a second run, since nothing here looks for earlier entries.
 */
#include "core/CoreTypes.h"

#include "core/behaviours/AuthoringAids.h"
#include "core/behaviours/NavMeshBehaviours.h"
#include "core/behaviours/RotationBehaviours.h"
#include "core/behaviours/TriggerListeners.h"
#include "core/behaviours/TweenInitializer.h"
#include "core/pool/MainPool.h"
#include "core/pool/VfxParticlesSpawner.h"
#include "core/quality/QualityManager.h"

namespace GameCore {

// A new core component needs a line of its own here before content can use it.
void RegisterCoreTypes(Host::Registry& registry) {
    using namespace Scripts::Utilities;

    registry.Add<ChildrenMassMultiplier>();
    registry.Add<LookAtCamera>();
    registry.Add<MaterialChanger>();
    registry.Add<RotationRandomizer>();
    registry.Add<ScreenshotManager>();
    registry.Add<TweenInitializer>();
    registry.Add<NavMeshes::NavAgentPriorityRandomizer>();
    registry.Add<NavMeshes::NavMeshBuilder>();
    registry.Add<PhysicsListeners::TriggerEnterListener>();
    registry.Add<PhysicsListeners::TriggerExitListener>();
    registry.Add<Pooling::MainPool>();
    registry.Add<Pooling::ParticleVfx>();
    registry.Add<Pooling::PoolingSettings>();
    registry.Add<Pooling::VfxParticlesSpawner>();
    // Spelled out further than the others because it lies outside Scripts::Utilities.
    registry.Add<Scripts::Quality_System::QualitySetting>();
}

} // namespace GameCore
