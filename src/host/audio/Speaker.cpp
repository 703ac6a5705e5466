/*
 * Plays sounds through SDL_mixer: effects from cached waves on a fixed set of channels, music from
 * one stream. Until Open succeeds, Play and Stream do nothing, but group volumes are still stored
 * and apply to later sounds. Each channel has a Voice at the same index, which records the source
 * to stop it by and the volume to recompute when its group changes. The mixed output passes
 * through Limit last.
 */
#include "host/audio/Speaker.h"

#include <cstdio>
#include <span>

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include "host/Host.h"
#include "host/audio/Audio.h"
#include "host/audio/AudioClip.h"

namespace Host {

namespace {

constexpr int SampleRate = 44100;
constexpr int Stereo = 2;
constexpr int BufferSamples = 1024;
constexpr int Endlessly = -1;
constexpr int AnyChannel = -1;

/// Waves are rendered to stay below this, so only sounds that pile up are touched by the limiter.
constexpr float LimiterKnee = 0.85f;

// Bends only what exceeds the knee, and tanh keeps the result from passing 1: a sample of 1.0 has
// an excess of 0.15 and becomes about 0.96. The cast to float relies on the AUDIO_F32SYS format
// requested in Open.
void Limit(void* /*unused*/, Uint8* stream, int bytes) {
    constexpr float headroom = 1 - LimiterKnee;
    for (float& sample : std::span(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float))) {
        if (const float excess = std::abs(sample) - LimiterKnee; excess > 0) {
            sample = std::copysign(LimiterKnee + headroom * std::tanh(excess / headroom), sample);
        }
    }
}

void SayNothing(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* /*format*/,
                ...) {}

/// The sound library of Linux prints lines of its own for a missing card before the device reports failure, and the
/// game's one line says it all. It is loaded here when present and never unloaded, so the driver finds this copy.
void QuietenSoundLibrary() {
    using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* library = dlopen("libasound.so.2", RTLD_LAZY);
    if (auto* setHandler = library ? dlsym(library, "snd_lib_error_set_handler") : nullptr) {
        reinterpret_cast<int (*)(ErrorHandler)>(setHandler)(SayNothing);
    }
}

void ReportUnreadable(const AudioClip& clip) {
    ReportFault(fmt::format("cannot read the sound {}: {}", clip.WaveFile().string(), Mix_GetError()));
}

} // namespace

bool Audio::OpenDevice() {
    return PerRun<Speaker>().Open();
}

Speaker::~Speaker() {
    if (_isOpen) {
        // Music and waves must be freed while the mixer is still open.
        _music.reset();
        _waves.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool Speaker::Open() {
    if (_isOpen) {
        return true;
    }
    QuietenSoundLibrary();
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    _isOpen = hasDriver && Mix_OpenAudio(SampleRate, AUDIO_F32SYS, Stereo, BufferSamples) == 0;
    if (_isOpen) {
        Mix_AllocateChannels(ChannelCount);
        Mix_SetPostMix(Limit, nullptr);
        return true;
    }
    // Printed before the subsystem is shut down, while the error text still belongs to the
    // failure. _isOpen stays false, so a later call tries again.
    fmt::print(stderr, "No sound device ({}); playing on without sound.\n", SDL_GetError());
    if (hasDriver) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return false;
}

void Speaker::SetPaused(bool isPaused) {
    if (!_isOpen) {
        return;
    }
    if (isPaused) {
        Mix_Pause(AnyChannel);
        Mix_PauseMusic();
    } else {
        Mix_Resume(AnyChannel);
        Mix_ResumeMusic();
    }
}

void Speaker::SetDecibels(AudioGroup group, float decibels) {
    // Stored even while closed, since Level reads it when a sound starts.
    _decibels[static_cast<std::size_t>(group)] = decibels;
    if (_isOpen) {
        Mix_VolumeMusic(Level(_musicVoice));
        for (int channel = 0; const Voice& voice : _channels) {
            Mix_Volume(channel++, Level(voice));
        }
    }
}

void Speaker::Play(const AudioClip& clip, AudioGroup group, float volume, bool loop, const AudioSource* source) {
    // A wave that cannot be read gives null and leaves the channels alone.
    Mix_Chunk* wave = _isOpen ? Wave(clip) : nullptr;
    // With every channel busy, one more sound would not be missed.
    const int channel = wave ? Mix_GroupAvailable(AnyChannel) : AnyChannel;
    // SDL_mixer also returns -1 when no channel is free, so one test covers a closed device, an
    // unreadable wave and full channels.
    if (channel != AnyChannel) {
        Voice& voice = _channels[static_cast<std::size_t>(channel)];
        voice = {source, group, volume};
        // Set before playing, so the sound does not begin at the channel's previous volume.
        Mix_Volume(channel, Level(voice));
        // Here the number counts repeats, so 0 plays once; Mix_PlayMusic counts plays and takes 1.
        Mix_PlayChannel(channel, wave, loop ? Endlessly : 0);
    }
}

void Speaker::Stream(const AudioClip& clip, float volume, bool loop, const AudioSource& source) {
    if (!_isOpen) {
        return;
    }
    // Replacing the old music frees it, which also stops it.
    _music.reset(Mix_LoadMUS(clip.WaveFile().c_str()));
    if (!_music) {
        ReportUnreadable(clip);
        return;
    }
    _musicVoice = {&source, AudioGroup::Music, volume};
    Mix_VolumeMusic(Level(_musicVoice));
    Mix_PlayMusic(_music.get(), loop ? Endlessly : 1);
}

void Speaker::Stop(const AudioSource& source) {
    if (_musicVoice.source == &source) {
        _musicVoice = {};
        _music.reset();
    }
    for (int channel = 0; Voice & voice : _channels) {
        // A channel taken over by another sound has a new voice, so a source cannot halt a sound
        // that is not its own.
        if (voice.source == &source) {
            voice = {};
            Mix_HaltChannel(channel);
        }
        ++channel;
    }
}

Mix_Chunk* Speaker::Wave(const AudioClip& clip) {
    // A failed load leaves a null entry, so the file is reported once and not tried again in this
    // run.
    const auto [entry, isNew] = _waves.try_emplace(&clip, nullptr, Mix_FreeChunk);
    if (isNew) {
        entry->second.reset(Mix_LoadWAV(clip.WaveFile().c_str()));
        if (!entry->second) {
            ReportUnreadable(clip);
        }
    }
    return entry->second.get();
}

int Speaker::Level(const Voice& voice) const {
    // The loudest setting gives a gain of 1. At 0 decibels the gain is about 0.32, so a
    // full-volume voice gets level 40 of 128; at -80 it rounds to 0.
    const float gain = std::pow(10.0f, (Decibels(voice.group) - AudioMixer::Loudest) / 20);
    return RoundToInt(Clamp01(voice.volume) * gain * MIX_MAX_VOLUME);
}

} // namespace Host
