/*
 * Declares the one call that registers the render types, with Registry forward declared.
 */
#pragma once

namespace Host {

class Registry;

void RegisterRenderTypes(Registry& registry);

} // namespace Host
