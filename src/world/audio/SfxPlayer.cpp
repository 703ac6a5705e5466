/*
 * Looks up the clip for a kind of effect and plays it once over whatever else is sounding. A
 * missing source or clip means silence, not an error.
 */
#include "world/audio/SfxPlayer.h"

#include "host/audio/AudioClip.h"
#include "host/audio/AudioSource.h"

namespace Karvel::Scripts::Game::World {

namespace {

constexpr float DelayBetweenShots = 0.1f;

} // namespace

void SfxPlayer::Describe(Host::Fields& fields) {
    fields.Optional("audioSource", _audioSource);
    fields.Optional("audioClips", _audioClips);
}

void SfxPlayer::Play(AudioClipType audioClipType, float volume) {
    const auto* clip = _audioClips.TryGetValue(audioClipType);
    if (!_audioSource || !clip || !*clip || (!_isInGameplay && audioClipType != AudioClipType::ButtonClick)) {
        return;
    }
    // This test follows the others, so a shot that is dropped for lack of a clip or outside
    // gameplay does not start the hold that mutes the next 0.1 seconds of shots.
    if (audioClipType == AudioClipType::GunShot) {
        if (!_canPlayShotSound) {
            return;
        }
        StartRoutine(HoldShots());
    }
    _audioSource->PlayOneShot(**clip, volume);
}

Host::Routine SfxPlayer::HoldShots() {
    _canPlayShotSound = false;
    co_await Host::Wait(DelayBetweenShots);
    _canPlayShotSound = true;
}

} // namespace Karvel::Scripts::Game::World
