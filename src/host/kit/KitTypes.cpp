#include "host/kit/KitTypes.h"

#include "host/Host.h"

namespace Host {

void RegisterKitTypes(Registry& /*registry*/) {}

} // namespace Host
