#include "host/render/RenderTypes.h"

#include "host/Host.h"

namespace Host {

void RegisterRenderTypes(Registry& /*registry*/) {}

} // namespace Host
