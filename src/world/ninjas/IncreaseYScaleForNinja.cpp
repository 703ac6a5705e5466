/*
 * Keeps pointers to the saved progress and the location holder, both of which must outlive this
 * component.
 */
#include "world/ninjas/IncreaseYScaleForNinja.h"

#include "services/saving/ISaveLoadService.h"

namespace Karvel::Scripts::Game::World {

void IncreaseYScaleForNinja::Construct(ISaveLoadService& saveLoadService, ILocationInfoHolder& locationInfoHolder) {
    _progressData = &saveLoadService.PersistentData().ProgressData;
    _locationInfoHolder = &locationInfoHolder;
}

} // namespace Karvel::Scripts::Game::World
