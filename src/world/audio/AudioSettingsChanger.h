#pragma once

#include "host/Host.h"
#include "services/ServicesFwd.h"

namespace Host {
class AudioMixer;
}

namespace Karvel::Scripts::Data {
struct SettingsData;
}

namespace Karvel::Scripts::Game::World {

/// Sets the mixer's two volumes from the player's music and sound settings.
class AudioSettingsChanger final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(ISaveLoadService& saveLoadService);

    void UpdateAudioVolumes();

private:
    void OnCreate() override { UpdateAudioVolumes(); }

    Host::AudioMixer* _audioMixer = nullptr;
    float _defaultMusicVolume = -10;
    float _defaultSfxVolume = 10;
    const Data::SettingsData* _settingsData = nullptr;
};

} // namespace Karvel::Scripts::Game::World
