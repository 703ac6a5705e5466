#pragma once

#include "sound/Voice.h"

namespace Sound {

/// Voices that sound together: a member of the band, or the whole of an effect.
class Instrument {
public:
    static constexpr double ConcertPitch = 440;

    explicit Instrument(const Entry& voices) {
        for (const Entry& voice : voices.Items()) {
            _voices.emplace_back(voice);
        }
    }

    /// One note, held for `hold` seconds and then left to die away.
    Signal Play(double hertz, double hold) const {
        Signal note;
        Random random;
        for (const Voice& voice : _voices) {
            voice.Play(note, hertz, hold, random);
        }
        return note;
    }

private:
    std::vector<Voice> _voices;
};

} // namespace Sound
