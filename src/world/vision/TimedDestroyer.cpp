/*
 * Destroys the component's own object once the lifetime has passed, counted from the component's
 * creation.
 */
#include "world/vision/TimedDestroyer.h"

#include "host/tweens/Tweens.h"

namespace Karvel::Scripts::Game::World {

void TimedDestroyer::Describe(Host::Fields& fields) {
    fields.Optional("lifetime", _lifetime);
}

void TimedDestroyer::OnCreate() {
    Host::Tweens::After(this, _lifetime, [this] { GetObject().Destroy(); });
}

} // namespace Karvel::Scripts::Game::World
