/*
 * Declares the call that registers the widget types and their overlay.
 */
#pragma once

namespace Host {

class Registry;

void RegisterWidgetTypes(Registry& registry);

} // namespace Host
