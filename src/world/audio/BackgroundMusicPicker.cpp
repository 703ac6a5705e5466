#include "world/audio/BackgroundMusicPicker.h"

#include "host/audio/AudioClip.h"
#include "host/audio/AudioSource.h"
#include "services/saving/ISaveLoadService.h"
#include "world/levels/ILocationInfoHolder.h"

namespace Karvel::Scripts::Game::World {

namespace {

constexpr int LevelsPerClip = 5;

} // namespace

void BackgroundMusicPicker::Describe(Host::Fields& fields) {
    fields.Required("pushBonusAudioClip", _pushBonusAudioClip);
    fields.Required("locationClips", _locationClips);
    fields.Required("audioSource", _audioSource);
}

void BackgroundMusicPicker::Construct(ILocationInfoHolder& locationInfoHolder, ISaveLoadService& saveLoadService) {
    _locationInfoHolder = &locationInfoHolder;
    _progressData = &saveLoadService.PersistentData().ProgressData;
}

void BackgroundMusicPicker::OnCreate() {
    const auto turn = static_cast<std::size_t>(std::max(_progressData->Level, 0) / LevelsPerClip);
    _audioSource->SetLoop(true);
    _audioSource->SetClip(_locationInfoHolder->IsBonusLevel() ? _pushBonusAudioClip
                                                              : _locationClips[turn % _locationClips.size()]);
    _audioSource->Play();
}

} // namespace Karvel::Scripts::Game::World
