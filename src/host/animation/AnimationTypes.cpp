/*
 * Adds the animation asset and the two animation components to the registry the caller passes in.
 */
#include "host/animation/AnimationTypes.h"

#include "host/Host.h"
#include "host/animation/AnimationSet.h"
#include "host/animation/BezierPath.h"

namespace Host {

void RegisterAnimationTypes(Registry& registry) {
    registry.Add<AnimationSet>();
    registry.Add<Animator>();
    registry.Add<BezierPath>();
}

} // namespace Host
