/*
 * Turns the player's two on/off switches into mixer levels, once on creation and again whenever
 * UpdateAudioVolumes is called. Construct has to come first, because the settings pointer is
 * followed unchecked.
 */
#include "world/audio/AudioSettingsChanger.h"

#include "host/audio/AudioMixer.h"
#include "services/saving/ISaveLoadService.h"

namespace Karvel::Scripts::Game::World {

namespace {

constexpr std::string_view MUSIC_VOLUME = "MusicVolume";
constexpr std::string_view SFX_VOLUME = "SFXVolume";

} // namespace

void AudioSettingsChanger::Describe(Host::Fields& fields) {
    fields.Required("audioMixer", _audioMixer);
    fields.Optional("defaultMusicVolume", _defaultMusicVolume);
    fields.Optional("defaultSfxVolume", _defaultSfxVolume);
}

void AudioSettingsChanger::Construct(ISaveLoadService& saveLoadService) {
    // A pointer into the save data is kept rather than a copy, so the next update sees switches
    // that changed meanwhile.
    _settingsData = &saveLoadService.PersistentData().SettingsData;
}

void AudioSettingsChanger::UpdateAudioVolumes() {
    _audioMixer->SetFloat(MUSIC_VOLUME, _settingsData->IsMusicOn ? _defaultMusicVolume : Host::AudioMixer::Silence);
    _audioMixer->SetFloat(SFX_VOLUME, _settingsData->IsSFXOn ? _defaultSfxVolume : Host::AudioMixer::Silence);
}

} // namespace Karvel::Scripts::Game::World
