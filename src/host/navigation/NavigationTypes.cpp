#include "host/navigation/NavigationTypes.h"

#include "host/Host.h"

namespace Host {

void RegisterNavigationTypes(Registry& /*registry*/) {}

} // namespace Host
