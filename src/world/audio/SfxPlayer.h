#pragma once

#include "core/SerializableDictionary.h"
#include "host/Host.h"
#include "world/audio/ISfxPlayer.h"

namespace Host {
class AudioClip;
class AudioSource;
} // namespace Host

namespace Karvel::Scripts::Game::World {

/// Plays the authored clip of each kind of effect, and thins out gun shots so that a volley does not roar.
class SfxPlayer final : public Host::Component, public ISfxPlayer {
public:
    void Describe(Host::Fields& fields) override;

    bool IsInGameplay() const override { return _isInGameplay; }
    void SetIsInGameplay(bool isInGameplay) override { _isInGameplay = isInGameplay; }
    void Play(AudioClipType audioClipType, float volume) override;

private:
    Host::Routine HoldShots();

    Host::Ref<Host::AudioSource> _audioSource;
    SerializableDictionary<AudioClipType, const Host::AudioClip*> _audioClips;
    bool _isInGameplay = false;
    bool _canPlayShotSound = true;
};

} // namespace Karvel::Scripts::Game::World
