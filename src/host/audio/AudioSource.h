#pragma once

#include "host/audio/AudioMixer.h"
#include "host/scene/Component.h"

namespace Host {

class AudioClip;

/// Plays its own clip, and any number of one-shots, in one of the mixer's groups. In the music group its clip is
/// streamed, and takes the place of whatever music played before.
class AudioSource final : public Component {
public:
    void Describe(Fields& fields) override;

    const AudioClip* Clip() const { return _clip; }
    void SetClip(const AudioClip* clip) { _clip = clip; }
    void SetLoop(bool loop) { _loop = loop; }

    /// From the start of the clip. It ends when the source is disabled.
    void Play();
    void Stop();
    /// Mixes with whatever else plays, and plays to its end.
    void PlayOneShot(const AudioClip& clip, float volume);

private:
    void OnDisable() override { Stop(); }
    void OnApplicationPause(bool isPaused) override;

    const AudioClip* _clip = nullptr;
    AudioGroup _group = AudioGroup::Effects;
    float _volume = 1;
    bool _loop = false;
};

} // namespace Host
