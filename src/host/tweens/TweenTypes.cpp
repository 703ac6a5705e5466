/*
 * Adds the three concrete transform animations to a registry; their abstract bases are not added.
 */
#include "host/tweens/TweenTypes.h"

#include "host/content/Registry.h"
#include "host/tweens/TweenAnimation.h"

namespace Host {

void RegisterTweenTypes(Registry& registry) {
    registry.Add<MoveAnimation>();
    registry.Add<RotateAnimation>();
    registry.Add<ScaleAnimation>();
}

} // namespace Host
