/*
 * Sends a source's sounds to the run's Speaker and records each in the journal first, with or
 * without a device. The source passes itself along with its own clip, which lets Stop find it.
 */
#include "host/audio/AudioSource.h"

#include "host/Host.h"
#include "host/audio/AudioClip.h"
#include "host/audio/Speaker.h"
#include "host/platform/Journal.h"

namespace Host {

void AudioSource::Describe(Fields& fields) {
    fields.Optional("clip", _clip);
    fields.Optional("group", _group);
    fields.Optional("volume", _volume);
    fields.Optional("loop", _loop);
}

void AudioSource::Play() {
    // Comes before the checks, so even a refused Play ends the earlier sound.
    Stop();
    if (!_clip || !Enabled() || !GetObject().ActiveInHierarchy()) {
        return;
    }
    Journal::Record("sound", {_clip->Name(), _volume});
    if (_group == AudioGroup::Music) {
        PerRun<Speaker>().Stream(*_clip, _volume, _loop, *this);
    } else {
        PerRun<Speaker>().Play(*_clip, _group, _volume, _loop, this);
    }
}

void AudioSource::Stop() {
    PerRun<Speaker>().Stop(*this);
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volume) {
    Journal::Record("sound", {clip.Name(), volume * _volume});
    // Without a source, Stop cannot reach it.
    PerRun<Speaker>().Play(clip, _group, volume * _volume, false, nullptr);
}

void AudioSource::OnApplicationPause(bool isPaused) {
    // Pauses every sound, not just this source's.
    PerRun<Speaker>().SetPaused(isPaused);
}

} // namespace Host
