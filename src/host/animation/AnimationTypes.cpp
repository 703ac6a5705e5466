#include "host/animation/AnimationTypes.h"

#include "host/Host.h"

namespace Host {

void RegisterAnimationTypes(Registry& /*registry*/) {}

} // namespace Host
