/*
 * Hides the limb at once on creation and moves its tip smoothly towards a given point.
 */
#include "creature/legs/Hand.h"

#include "creature/legs/LegRenderer.h"

namespace Karvel::Scripts::Game::Player {

namespace {
constexpr float FollowRate = 10;
}

void Hand::OnCreate() {
    GetLegRenderer().HideLegWithDuration(0, 0);
}

void Hand::Follow(const Host::Vec3& point) {
    // At 50 frames per second each call covers a fifth of the remaining distance.
    EndPoint().SetPosition(Host::Lerp(EndPoint().Position(), point, FollowRate * Host::Time::DeltaTime()));
}

} // namespace Karvel::Scripts::Game::Player
