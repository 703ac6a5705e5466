/*
 * Adds echo and reverb to a clip from a separate send signal, which is copied and left unchanged.
 * The echo mixes in ever duller and quieter repeats that move from channel to channel. The reverb
 * cuts the lows, sums parallel combs into a ring for each channel, smears it through the diffusers
 * in series and mixes it in.
 */
#include "sound/Ambience.h"

#include <array>

#include "sound/Filter.h"

namespace Sound {
namespace {

constexpr std::size_t EchoRepeats = 5;
constexpr double EchoFeedback = 0.45;
constexpr double EchoCutoff = 3500;

/// Delays in samples, all prime so that their reflections never line up.
constexpr std::array<std::size_t, 6> CombDelays = {1087, 1231, 1381, 1523, 1699, 1871};
constexpr std::array<std::size_t, 3> DiffuserDelays = {149, 379, 587};
constexpr std::size_t ChannelSpread = 42;
constexpr double CombGain = 0.25;
constexpr double CombBrightness = 0.6;
constexpr double Diffusion = 0.6;
constexpr double ReverbLowCut = 220;
constexpr double ReverbFall = -60;

void AddComb(Signal& output, const Signal& input, std::size_t delay, double seconds) {
    // The gain per trip round the line, chosen to fall 60 dB in the given time: a delay of 0.03
    // seconds and a reverb of 1.5 lose 1.2 dB each trip.
    const double feedback = FromDecibels(ReverbFall * ToSeconds(delay) / seconds);
    Signal line(delay);
    double damped = 0;
    for (std::size_t i = 0, slot = 0; i < input.size(); ++i, slot = slot + 1 < delay ? slot + 1 : 0) {
        output[i] += line[slot];
        // A low-pass inside the loop, so high tones die away sooner than low ones.
        damped += (line[slot] - damped) * CombBrightness;
        line[slot] = input[i] + damped * feedback;
    }
}

void Diffuse(Signal& signal, std::size_t delay) {
    Signal line(delay);
    for (std::size_t i = 0, slot = 0; i < signal.size(); ++i, slot = slot + 1 < delay ? slot + 1 : 0) {
        const double delayed = line[slot];
        // An all-pass step: the line is fed first because the output subtracts the new value,
        // which spreads echoes in time without colouring the sound.
        line[slot] = signal[i] + delayed * Diffusion;
        signal[i] = delayed - line[slot] * Diffusion;
    }
}

} // namespace

void AddEcho(Clip& clip, const Signal& send, double delaySeconds) {
    Signal repeat = send;
    double gain = 1;
    for (std::size_t index = 1; index <= EchoRepeats; ++index) {
        // Filters the same signal again each round, so the repeats grow duller.
        Filter(Filter::Mode::LowPass, EchoCutoff).Process(repeat);
        MixInto(clip[index % clip.size()], repeat, gain, index * ToSamples(delaySeconds));
        gain *= EchoFeedback;
    }
}

void AddReverb(Clip& clip, const Signal& send, double seconds) {
    Signal input = send;
    Filter(Filter::Mode::HighPass, ReverbLowCut).Process(input);
    for (std::size_t channel = 0; channel < clip.size(); ++channel) {
        // The ring is as long as the send, so the tail needs silence at the send's end to die away
        // in.
        Signal ring(input.size());
        for (const std::size_t delay : CombDelays) {
            // Slightly longer delays in each further channel, 1087 and then 1129, keep the
            // channels from sounding alike.
            AddComb(ring, input, delay + channel * ChannelSpread, seconds);
        }
        for (const std::size_t delay : DiffuserDelays) {
            Diffuse(ring, delay);
        }
        MixInto(clip[channel], ring, CombGain);
    }
}

} // namespace Sound
