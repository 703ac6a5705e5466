/*
 * Adds the kit's three component types to the registry that is passed in.
 */
#include "host/kit/KitTypes.h"

#include "host/kit/AdSlot.h"
#include "host/kit/DebugScreen.h"

namespace Host {

void RegisterKitTypes(Registry& registry) {
    registry.Add<AdSlot>();
    registry.Add<DebugScreen>();
    registry.Add<KitPage>();
}

} // namespace Host
