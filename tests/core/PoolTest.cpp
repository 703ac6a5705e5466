/*
 * Runs a pool of particle effects together with the spawner that draws on it. The fixture fills a
 * pool with two copies of one template, binds it as the scene's IPool and then creates the
 * spawner, whose effects must come back to the pool after a second. Idle copies are counted as
 * children of the pool's own object for that template, so a copy in use is not counted.
 */
#include "core/pool/MainPool.h"
#include "core/pool/VfxParticlesSpawner.h"
#include "support/GameTest.h"

namespace {

using namespace GameCore::Scripts::Utilities::Pooling;

struct Pools : Testing::HostTest {
    Pools() {
        Karvel::RegisterGameTypes(engine.Types());
        // Created inactive, so that the pool is already bound as IPool when its object becomes
        // active.
        Host::Object& object = Host::Instantiate(Host::Resources::ParseTemplate(R"(
            MainPool: {poolingSettings: {poolsSettings: [{originalPrefab: Pooled/Puff, initialAmount: 2}]}})"),
                                                 {.active = false});
        pool = object.Find<MainPool>();
        Host::Scenes::Active().Services().BindInstance<IPool>(*pool);
        object.SetActive(true);
        spawner = Spawn("VfxParticlesSpawner:").Find<VfxParticlesSpawner>();
    }

    std::size_t IdleCount() const { return pool->GetObject().FindObject("Puff")->Children().size(); }
    ParticleVfx& SpawnPuff() const {
        return spawner->SpawnParticleVfx(Host::Resources::LoadTemplate<ParticleVfx>("Pooled/Puff"), {1, 2, 3});
    }

    MainPool* pool;
    VfxParticlesSpawner* spawner;
};

TEST_F(Pools, EffectsComeBackAfterASecondOfGameTimeAndAreUsedAgain) {
    SpawnPuff();
    SpawnPuff();
    // One more than the initial two, so the pool has to grow.
    ParticleVfx& extra = SpawnPuff();
    EXPECT_EQ(extra.GetTransform().Position(), Host::Vec3(1, 2, 3));

    // Two seconds pass at a time scale of 0 and must not count towards the return: at 0.9 scaled
    // seconds all three are still out, at 1.1 all are back.
    Host::Time::SetScale(0);
    RunFor(2);
    Host::Time::SetScale(1);
    RunFor(0.9f);
    EXPECT_EQ(IdleCount(), 0u);
    RunFor(0.2f);
    EXPECT_EQ(IdleCount(), 3u);
    EXPECT_FALSE(extra.GetObject().ActiveSelf());
    EXPECT_EQ(&SpawnPuff(), &extra);
}

TEST_F(Pools, CopiesThatWereDestroyedAreMadeGood) {
    ParticleVfx& returned = SpawnPuff();
    pool->ReturnComponent(returned);
    // Destroyed while it lies idle, so the next spawn must not hand it out.
    returned.GetObject().Destroy();
    RunFrames(1);
    EXPECT_TRUE(SpawnPuff().GetObject().ActiveInHierarchy());

    spawner->GetObject().Destroy();
    RunFor(2);
    EXPECT_EQ(IdleCount(), 1u);
    // One idle copy is left of an initial amount of two. The first call adds the missing one and
    // the second must add nothing.
    pool->Replenish();
    pool->Replenish();
    EXPECT_EQ(IdleCount(), 2u);
}

TEST_F(Pools, ATemplateListedTwiceKeepsItsLaterPoolToppedUpToTheFirstAmount) {
    const Host::Object& object = Spawn(R"(
        MainPool:
          poolingSettings:
            poolsSettings: [{originalPrefab: Pooled/Puff, initialAmount: 3}, {originalPrefab: Pooled/Puff, initialAmount: 1}])");
    // The last child belongs to the later entry. It starts with that entry's 1 copy, and Replenish
    // brings it to the 3 of the first entry.
    const Host::Object& kept = *object.Children().back();
    EXPECT_EQ(kept.Children().size(), 1u);
    object.Find<MainPool>()->Replenish();
    EXPECT_EQ(kept.Children().size(), 3u);
}

} // namespace
