#pragma once

#include <vector>

#include "host/Host.h"
#include "services/ServicesFwd.h"

namespace Host {
class AudioClip;
class AudioSource;
} // namespace Host

namespace Karvel::Scripts::Data {
struct ProgressData;
}

namespace Karvel::Scripts::Game::World {

class ILocationInfoHolder;

/// Loops the level's music: three pieces take turns of five levels, and the bonus run has its own.
class BackgroundMusicPicker final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(ILocationInfoHolder& locationInfoHolder, ISaveLoadService& saveLoadService);

private:
    void OnCreate() override;

    const Host::AudioClip* _pushBonusAudioClip = nullptr;
    /// The first three take turns.
    std::vector<const Host::AudioClip*> _locationClips;
    Host::Ref<Host::AudioSource> _audioSource;
    ILocationInfoHolder* _locationInfoHolder = nullptr;
    const Data::ProgressData* _progressData = nullptr;
};

} // namespace Karvel::Scripts::Game::World
