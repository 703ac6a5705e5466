#include "ui/UITypes.h"

#include "host/Host.h"

namespace Karvel::Scripts::UI {

void RegisterUITypes(Host::Registry& /*registry*/) {}

} // namespace Karvel::Scripts::UI
