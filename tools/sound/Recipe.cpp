/*
 * Renders a recipe as looping music if it has a tempo, or else as an effect. Both ways make a clip
 * longer than the wanted length and pass it to Finish, which filters it, wraps it or cuts and
 * fades it, then measures and sets the loudness. The level comes last because wrapping and fading
 * change what the meter reads.
 */
#include "sound/Recipe.h"

#include "sound/Ambience.h"
#include "sound/Mastering.h"
#include "sound/Song.h"

namespace Sound {
namespace {

constexpr double EffectWindow = 0.1;
constexpr double RumbleCutoff = 28;
/// Time for the rumble filter to settle after the last sound.
constexpr double SettleSeconds = 0.2;

} // namespace

Recipe::Recipe(const std::filesystem::path& file)
    : _root(Entry::Load(file)), _isMusic(_root.Has("tempo")), _isLoop(_isMusic) {
    if (_isMusic) {
        _root.AllowOnly({"loudness", "room", "tempo", "swing", "include", "instruments", "chords", "order", "tracks"});
    } else {
        _root.AllowOnly({"loudness", "room", "reverb", "length", "loop", "voices"});
        // Without the key an effect does not loop, as _isLoop starts equal to _isMusic.
        _root.Optional("loop", _isLoop);
    }
}

Clip Recipe::Render() const {
    return _isMusic ? RenderMusic() : RenderEffect();
}

Clip Recipe::RenderMusic() const {
    const Song song(_root);
    Clip clip = song.Render();
    // The window spans the whole song, so music is levelled by its average and not by its loudest
    // moment.
    Finish(clip, song.Length(), ToSeconds(song.Length()));
    return clip;
}

Clip Recipe::RenderEffect() const {
    const double length = _root["length"].Number({0.01, 30});
    double reverb = 0;
    double room = 0.5;
    _root.Optional("reverb", reverb, Ranges::Fraction);
    _root.Optional("room", room, RoomSeconds);

    Signal dry = Instrument(_root["voices"]).Play(Instrument::ConcertPitch, length);
    // Lengthened before the send is sized, so that both have space for the reverb to ring.
    dry.resize(dry.size() + ToSamples(room + SettleSeconds));
    Signal send(dry.size());
    MixInto(send, dry, reverb);
    Clip clip{dry};
    AddReverb(clip, send, room);
    Finish(clip, ToSamples(length), EffectWindow);
    return clip;
}

void Recipe::Finish(Clip& clip, std::size_t length, double loudnessWindow) const {
    for (Signal& channel : clip) {
        Filter(Filter::Mode::HighPass, RumbleCutoff).Process(channel);
    }
    if (_isLoop) {
        WrapTail(clip, length);
    } else {
        for (Signal& channel : clip) {
            channel.resize(length);
        }
        FadeOut(clip);
    }
    const double loudness = Loudness(clip, loudnessWindow);
    if (loudness <= SilentLoudness) {
        _root.Fail("the recipe is silent");
    }
    // A target of -18 against a measured -25 asks for 7 dB of gain.
    AmplifyAndLimit(clip, _root["loudness"].Number({-60, 0}) - loudness, _isLoop);
}

} // namespace Sound
