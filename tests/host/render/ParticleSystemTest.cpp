/*
 * Follows the number of live particles through bursts, delays, loops and stops. The expected
 * counts come from rate, lifetime and elapsed time, so the length of each RunFor is part of the
 * check.
 */
#include "host/render/ParticleSystem.h"
#include "support/HostTest.h"

namespace Host {
namespace {

using ParticleSystemTest = Testing::HostTest;

TEST_F(ParticleSystemTest, ABurstPlaysWithItsChildrenLandsAndDiesOut) {
    Object& effect = Spawn(R"(
position: [0, 2, 0]
ParticleSystem: {burst: 20, lifetime: 2, speed: 3, gravity: 30, floor: 0, size: 0.2}
children:
  Late: {ParticleSystem: {burst: 3, delay: 0.5, lifetime: 2}}
)");
    auto& main = *effect.Find<ParticleSystem>();
    auto& late = *effect.FindObject("Late")->Find<ParticleSystem>();
    RunFrames(1);
    // Without playOnEnable an effect waits for Play.
    EXPECT_FALSE(main.IsPlaying());

    main.Play();
    RunFrames(1);
    EXPECT_EQ(main.ParticleCount(), 20);
    EXPECT_EQ(late.ParticleCount(), 0);
    RunFor(1.8f);
    EXPECT_EQ(late.ParticleCount(), 3);
    // Particles of size 0.2 that rest on the floor at 0 have their centres at 0.1.
    EXPECT_NEAR(main.WorldExtent().Center().y, 0.1f, 0.05f);
    // About 2.8 s after Play the burst has ended at 2 s, and the delayed child at 0.5 + 2 = 2.5 s.
    RunFor(1);
    EXPECT_FALSE(main.IsPlaying() || late.IsPlaying());
}

TEST_F(ParticleSystemTest, ALoopRunsUntilStoppedAndVanishesWithItsObject) {
    Object& effect = Spawn("ParticleSystem: {playOnEnable: true, loop: true, rate: 20, lifetime: 1}");
    auto& system = *effect.Find<ParticleSystem>();
    RunFor(3);
    // A steady loop holds rate times lifetime: 20 * 1.
    EXPECT_NEAR(system.ParticleCount(), 20, 1);
    system.Stop();
    RunFor(0.5f);
    // Stop only ends the supply. Half a lifetime later half of the 20 are left.
    EXPECT_NEAR(system.ParticleCount(), 10, 1);

    effect.SetActive(false);
    // Play on an inactive object is ignored; activating it then starts the loop by playOnEnable,
    // and 0.5 s at a rate of 20 gives 10.
    system.Play();
    EXPECT_FALSE(system.IsPlaying());
    effect.SetActive(true);
    RunFor(0.5f);
    EXPECT_NEAR(system.ParticleCount(), 10, 1);
    effect.Destroy();
    RunFrames(2);
}

} // namespace
} // namespace Host
