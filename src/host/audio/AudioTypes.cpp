#include "host/audio/AudioTypes.h"

#include "host/Host.h"

namespace Host {

void RegisterAudioTypes(Registry& /*registry*/) {}

} // namespace Host
