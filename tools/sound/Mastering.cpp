/*
 * Measures and shapes the level of a clip in place. Loudness finds the strongest window of
 * filtered power, which a caller can subtract from a target to get the gain for AmplifyAndLimit.
 * The limiter keeps one list of cuts for all channels, where 0 leaves a sample alone and 1 would
 * mute it.
 */
#include "sound/Mastering.h"

#include <algorithm>

#include "sound/Filter.h"

namespace Sound {
namespace {

constexpr double HearingLowCut = 70;
constexpr double PresenceCutoff = 1500;
constexpr double PresencePower = 1.5;
constexpr double FadeShare = 0.2;
constexpr double CeilingDecibels = -1.5;
constexpr double LimiterAttack = 0.003;
constexpr double LimiterRelease = 0.04;

/// Spreads each cut in gain over the samples after it. A second lap carries it round the end of a loop.
template <typename Iterator>
void Spread(Iterator first, Iterator last, double seconds, bool isLoop) {
    const double keep = std::exp(-1 / (seconds * SampleRate));
    double cut = 0;
    for (int lap = 0; lap < (isLoop ? 2 : 1); ++lap) {
        for (Iterator sample = first; sample != last; ++sample) {
            cut = std::max(*sample, cut * keep);
            *sample = cut;
        }
    }
}

} // namespace

double Loudness(std::span<const Signal> channels, double windowSeconds) {
    Signal power(channels.front().size());
    for (const Signal& channel : channels) {
        Filter audible(Filter::Mode::HighPass, HearingLowCut);
        Filter presence(Filter::Mode::HighPass, PresenceCutoff);
        for (std::size_t i = 0; i < channel.size(); ++i) {
            const double body = audible.Process(channel[i]);
            const double edge = presence.Process(channel[i]);
            power[i] += body * body + PresencePower * edge * edge;
        }
    }
    const std::size_t window = ToSamples(windowSeconds);
    double sum = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < power.size(); ++i) {
        sum += power[i] - (i >= window ? power[i - window] : 0);
        loudest = std::max(loudest, sum);
    }
    // Silence gives log10(0), minus infinity, which the floor turns into SilentLoudness. A clip
    // shorter than the window is still divided by the whole window.
    return std::max(SilentLoudness, 10 * std::log10(loudest / static_cast<double>(window)));
}

void WrapTail(Clip& clip, std::size_t length) {
    for (Signal& channel : clip) {
        for (std::size_t i = length; i < channel.size(); ++i) {
            // With a length of 100, sample 250 lands on 50, so a tail longer than the loop wraps
            // more than once.
            channel[i % length] += channel[i];
        }
        channel.resize(length);
    }
}

void FadeOut(Clip& clip) {
    for (Signal& channel : clip) {
        const double fade = static_cast<double>(channel.size()) * FadeShare;
        for (std::size_t i = 0; i < channel.size(); ++i) {
            // In 1000 samples the fade is 200 long: sample 799 keeps its level, 899 has half and
            // 999 is 0.
            channel[i] *= std::min(1.0, static_cast<double>(channel.size() - 1 - i) / fade);
        }
    }
}

void AmplifyAndLimit(Clip& clip, double decibels, bool isLoop) {
    const double gain = FromDecibels(decibels);
    const double ceiling = FromDecibels(CeilingDecibels);
    Signal cuts(clip.front().size());
    for (const Signal& channel : clip) {
        for (std::size_t i = 0; i < cuts.size(); ++i) {
            // The loudest channel sets the cut for all, which keeps their balance. With a ceiling
            // of 0.84, an amplified peak of 1.68 needs a cut of 0.5.
            cuts[i] = std::max(cuts[i], 1 - ceiling / std::max(ceiling, std::abs(channel[i]) * gain));
        }
    }
    Spread(cuts.begin(), cuts.end(), LimiterRelease, isLoop);
    // Running backwards lowers the gain ahead of a peak. Neither pass reduces a cut, so peaks stay
    // under the ceiling.
    Spread(cuts.rbegin(), cuts.rend(), LimiterAttack, isLoop);
    for (Signal& channel : clip) {
        for (std::size_t i = 0; i < cuts.size(); ++i) {
            channel[i] *= gain * (1 - cuts[i]);
        }
    }
}

} // namespace Sound
