/*
 * Adds the clip and mixer assets and the source component to the given registry.
 */
#include "host/audio/AudioTypes.h"

#include "host/Host.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioSource.h"

namespace Host {

void RegisterAudioTypes(Registry& registry) {
    registry.Add<AudioClip>();
    registry.Add<AudioMixer>();
    registry.Add<AudioSource>();
}

} // namespace Host
