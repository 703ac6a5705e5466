#pragma once

#include "host/content/Asset.h"

namespace Host {

/// A sound recipe. What plays is the wave that the build renders from it, which is read when it is first heard.
class AudioClip final : public Asset {
public:
    static constexpr std::string_view Extension = ".sound";

    std::filesystem::path WaveFile() const;
};

} // namespace Host
