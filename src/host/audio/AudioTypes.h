/*
 * Declares the audio registration call, needing only a forward-declared Registry.
 */
#pragma once

namespace Host {

class Registry;

void RegisterAudioTypes(Registry& registry);

} // namespace Host
