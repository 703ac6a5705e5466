#include "host/tweens/TweenTypes.h"

#include "host/Host.h"

namespace Host {

void RegisterTweenTypes(Registry& /*registry*/) {}

} // namespace Host
