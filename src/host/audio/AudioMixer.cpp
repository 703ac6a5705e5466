/*
 * Maps a mixer's two authored parameter names to audio groups and passes volumes on to the run's
 * Speaker. The mixer stores no volume itself, so all mixers in a run share them.
 */
#include "host/audio/AudioMixer.h"

#include <fmt/format.h>

#include "host/Host.h"
#include "host/audio/Speaker.h"

namespace Host {

void AudioMixer::Describe(Fields& fields) {
    fields.Required("effectsParameter", _effectsParameter);
    fields.Required("musicParameter", _musicParameter);
}

void AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    // Out-of-range volumes are clamped, so -100 becomes -80.
    PerRun<Speaker>().SetDecibels(GroupOf(parameter), Clamp(decibels, Silence, Loudest));
}

float AudioMixer::GetFloat(std::string_view parameter) const {
    return PerRun<Speaker>().Decibels(GroupOf(parameter));
}

AudioGroup AudioMixer::GroupOf(std::string_view parameter) const {
    if (parameter != _effectsParameter && parameter != _musicParameter) {
        throw Fault(fmt::format("the mixer {} exposes no parameter \"{}\"", Path(), parameter));
    }
    return parameter == _musicParameter ? AudioGroup::Music : AudioGroup::Effects;
}

} // namespace Host
