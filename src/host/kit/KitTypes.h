#pragma once

namespace Host {

class Registry;

void RegisterKitTypes(Registry& registry);

} // namespace Host
