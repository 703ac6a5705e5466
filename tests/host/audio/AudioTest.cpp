/*
 * Opens sound devices through SDL's environment variables and plays the game's own sounds, once on
 * a silent driver and once with no device at all. Sounds are journalled either way, which lets a
 * test read what would have been heard.
 */
#include <cstdlib>

#include "host/audio/Audio.h"
#include "host/audio/AudioSource.h"
#include "host/platform/Journal.h"
#include "support/HostTest.h"

namespace Host {
namespace {

class AudioTest : public Testing::HostTest {
protected:
    AudioTest() : HostTest(Testing::SourceFolder() / "content") { Journal::SwitchOn(); }

    static bool OpenWith(const char* driver) {
        // SDL reads the variable when the device is opened, so it has to be set first.
        setenv("SDL_AUDIODRIVER", driver, 1);
        return Audio::OpenDevice();
    }

    static AudioSource& Source(const std::string& fields) {
        return *Spawn("AudioSource: " + fields).Find<AudioSource>();
    }
};

TEST_F(AudioTest, RenderedWavesPlayOnTheRealMixerAndOutliveNeitherSourceNorRun) {
    ASSERT_TRUE(OpenWith("dummy"));
    AudioSource& music = Source("{clip: Audio/Music/Bonus, group: Music, loop: true}");
    AudioSource& effects = Source("{clip: Audio/Effects/GroundCrumble, loop: true}");
    music.Play();
    effects.Play();
    for (int moreThanThereAreChannels = 0; moreThanThereAreChannels < 50; ++moreThanThereAreChannels) {
        effects.PlayOneShot(*effects.Clip(), 1);
    }
    engine.Pause();
    engine.Resume();
    // The music is destroyed while it loops, and the effects are still playing when the test ends;
    // neither may leave a fault behind.
    music.GetObject().Destroy();
    RunFrames(2);
    EXPECT_EQ(TakeFaults(), 0);
}

TEST_F(AudioTest, WithoutADeviceTheGameSaysSoInOneLineAndSoundsStillReachTheJournal) {
    // No driver at all, and a driver whose library finds no card and would say so at length.
    for (const char* driver : {"none of them", "alsa"}) {
        setenv("AUDIODEV", "hw:99", 1);
        // Only the opening is captured, so the one line allowed is the game's own.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(OpenWith(driver));
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_THAT(said, testing::StartsWith("No sound device")) << driver;
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    }
    // The environment belongs to the whole process, so later tests would inherit the setting.
    unsetenv("AUDIODEV");
    AudioSource& source = Source("{clip: Audio/Effects/GunShot, volume: 0.5}");
    source.PlayOneShot(*source.Clip(), 0.5f);

    const auto entries = Journal::Take();
    ASSERT_EQ(entries.size(), 1u);
    // The source's volume of 0.5 times the shot's 0.5 gives 0.25.
    EXPECT_EQ(entries[0].args, (std::vector<Journal::Entry::Argument>{"GunShot", 0.25f}));
}

} // namespace
} // namespace Host
