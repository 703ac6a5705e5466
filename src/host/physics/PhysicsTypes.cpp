#include "host/physics/PhysicsTypes.h"

#include "host/Host.h"

namespace Host {

void RegisterPhysicsTypes(Registry& /*registry*/) {}

} // namespace Host
