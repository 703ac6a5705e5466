#include "host/widgets/WidgetTypes.h"

#include "host/Host.h"

namespace Host {

void RegisterWidgetTypes(Registry& /*registry*/) {}

} // namespace Host
