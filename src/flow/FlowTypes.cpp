#include "flow/FlowTypes.h"

#include "host/Host.h"

namespace Karvel::Scripts::Infrastructure {

void RegisterFlowTypes(Host::Registry& /*registry*/) {}

} // namespace Karvel::Scripts::Infrastructure
