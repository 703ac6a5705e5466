#pragma once

#include <array>
#include <map>
#include <memory>

#include <SDL_mixer.h>

#include "host/audio/AudioMixer.h"

namespace Host {

class AudioClip;
class AudioSource;

/// The sound device and what plays on it; private to this folder, as PerRun<Speaker>(). Closed, it plays nothing.
class Speaker {
public:
    ~Speaker();

    bool Open();
    void SetPaused(bool isPaused);

    float Decibels(AudioGroup group) const { return _decibels[static_cast<std::size_t>(group)]; }
    void SetDecibels(AudioGroup group, float decibels);

    /// A sound that is given a source can be stopped through it.
    void Play(const AudioClip& clip, AudioGroup group, float volume, bool loop, const AudioSource* source);
    void Stream(const AudioClip& clip, float volume, bool loop, const AudioSource& source);
    void Stop(const AudioSource& source);

private:
    static constexpr int ChannelCount = 24;

    struct Voice {
        const AudioSource* source = nullptr;
        AudioGroup group = AudioGroup::Effects;
        float volume = 0;
    };

    Mix_Chunk* Wave(const AudioClip& clip);
    int Level(const Voice& voice) const;

    bool _isOpen = false;
    std::array<float, 2> _decibels{};
    std::array<Voice, ChannelCount> _channels;
    std::map<const AudioClip*, std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>> _waves;
    Voice _musicVoice;
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> _music{nullptr, Mix_FreeMusic};
};

} // namespace Host
