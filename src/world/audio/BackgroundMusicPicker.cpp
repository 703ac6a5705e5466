/*
 * Chooses one piece of music on creation and loops it, going by the saved level and whether this
 * is the bonus level. Nothing is chosen again later, so a new level number is heard only when a
 * new picker is created.
 */
#include "world/audio/BackgroundMusicPicker.h"

#include "host/audio/AudioClip.h"
#include "host/audio/AudioSource.h"
#include "services/saving/ISaveLoadService.h"
#include "world/levels/ILocationInfoHolder.h"

namespace Karvel::Scripts::Game::World {

namespace {

constexpr int LevelsPerClip = 5;
constexpr int TurnsOfClips = 3;

} // namespace

void BackgroundMusicPicker::Describe(Host::Fields& fields) {
    fields.Required("pushBonusAudioClip", _pushBonusAudioClip);
    fields.Required("locationClips", _locationClips);
    // OnCreate indexes the first three clips unchecked, so a shorter list is refused here.
    if (_locationClips.size() < TurnsOfClips) {
        fields.Fail("there must be a location clip for each of three turns");
    }
    fields.Required("audioSource", _audioSource);
}

void BackgroundMusicPicker::Construct(ILocationInfoHolder& locationInfoHolder, ISaveLoadService& saveLoadService) {
    _locationInfoHolder = &locationInfoHolder;
    _progressData = &saveLoadService.PersistentData().ProgressData;
}

void BackgroundMusicPicker::OnCreate() {
    // Level 7 gives 7 / 5 = 1, the second clip; level 15 gives 3 % 3 = 0, the first again. The
    // clamp matters for a negative level, whose remainder could be negative.
    const int turn = std::clamp(_progressData->Level / LevelsPerClip % TurnsOfClips, 0, TurnsOfClips - 1);
    _audioSource->SetLoop(true);
    _audioSource->SetClip(_locationInfoHolder->IsBonusLevel() ? _pushBonusAudioClip
                                                              : _locationClips[static_cast<std::size_t>(turn)]);
    _audioSource->Play();
}

} // namespace Karvel::Scripts::Game::World
