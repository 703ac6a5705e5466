#include "core/CoreTypes.h"

#include "host/Host.h"

namespace GameCore {

void RegisterCoreTypes(Host::Registry& /*registry*/) {}

} // namespace GameCore
