#pragma once

#include <filesystem>

#include "sound/Signal.h"

namespace Sound {

/// Writes the clip as 16-bit PCM, making its folder if need be. Throws when it cannot.
void WriteWaveFile(const std::filesystem::path& file, const Clip& clip);

} // namespace Sound
