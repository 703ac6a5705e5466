/*
 * Builds the wave's path from the sound folder and the asset's path.
 */
#include "host/audio/AudioClip.h"

#include "host/engine/Engine.h"

namespace Host {

std::filesystem::path AudioClip::WaveFile() const {
    return App().Settings().soundFolder / (Path() + ".wav");
}

} // namespace Host
