/*
 * A kind of enemy is turned into a template through two tables in the current location's settings,
 * one giving a folder and the other a list of names. The chosen template is then instantiated
 * under the caller's parent.
 */
#include "world/enemies/EnemiesFactory.h"

#include <fmt/format.h>

#include "services/runtime/IAssetsProvider.h"
#include "world/enemies/Attackable.h"
#include "world/levels/ILocationInfoHolder.h"
#include "world/levels/LocationSettings.h"

namespace Karvel::Scripts::Game::World {

void EnemiesFactory::Construct(Host::Container& container, ILocationInfoHolder& locationInfoHolder,
                               IAssetsProvider& assetsProvider) {
    _container = &container;
    _locationInfoHolder = &locationInfoHolder;
    _assetsProvider = &assetsProvider;
}

Attackable* EnemiesFactory::CreateEnemy(EnemyType enemyType, const Host::Vec3& position, const Host::Quat& rotation,
                                        Host::Object& parent) {
    const LocationSettings& settings = _locationInfoHolder->GetCurrentLocationSettings(true);
    const auto* folder = settings.EnemyPaths().TryGetValue(enemyType);
    const auto* names = settings.EnemyPrefabNames().TryGetValue(enemyType);
    if (folder && names) {
        // Folder and name are joined without a separator, so the folder has to end with its own:
        // "Enemies/" and "Doc" give "Enemies/Doc".
        if (const auto prefab = _assetsProvider->LoadTemplate<Attackable>(*folder + Host::Random::Pick(*names))) {
            return &Host::Instantiate(
                prefab, {.position = position, .rotation = rotation, .parent = &parent, .services = _container});
        }
    }
    // A missing folder, a missing name list and a template that fails to load all end here, so
    // callers have to expect null.
    Host::Log::Error(fmt::format("Factory doesn't have {} enemy type prefab", Host::EnumName(enemyType)));
    return nullptr;
}

} // namespace Karvel::Scripts::Game::World
