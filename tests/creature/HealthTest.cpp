/*
 * Follows the creature's health from the value saved in the record, through hits, armor and
 * healing, to death and revival. The tests change health through the Health component and then
 * look at the record, the number of active legs, the size of the body and its height above the
 * floor. Death takes time to play out, so the order of hits, waits and revivals matters in the
 * last two tests.
 */
#include "creature/CreatureTest.h"
#include "creature/boosts/Boosts.h"
#include "creature/health/CreatureDeath.h"
#include "flow/IGameMediator.h"

namespace Testing {
namespace {

using Karvel::Flow;
using HealthTest = CreatureTest;

// One saved health and the health a level should start with. The name becomes part of the test's
// name, so it has to be unique and free of spaces.
struct StartingHealth {
    const char* name;
    Flow flow;
    int level;
    float saved;
    float expected;
};

class StartingHealthTest : public CreatureTest, public testing::WithParamInterface<StartingHealth> {};

TEST_P(StartingHealthTest, FollowsTheRecord) {
    const StartingHealth& row = GetParam();
    Start({.record = fmt::format(R"({{"PlayerData": {{"Health": {}}}}})", row.saved),
           .level = row.level,
           .flow = row.flow});
    EXPECT_EQ(HeroHealth().CurrentHealth(), row.expected);
}

// In the live flow on level 2 a saved 80 is raised to 100 while 150 is kept. In the alternative
// flow 40 stays 40, 0.05 counts as dead and gives 100, and 400 is cut to 100.
INSTANTIATE_TEST_SUITE_P(Levels, StartingHealthTest,
                         testing::Values(StartingHealth{"WoundsHeal", Flow::Live, 2, 80, 100},
                                         StartingHealth{"GrowthCarriesOver", Flow::Live, 2, 150, 150},
                                         StartingHealth{"ALocationStartsAfresh", Flow::Live, 1, 150, 100},
                                         StartingHealth{"ABonusLevelStartsAtHalf", Flow::Live, 5, 100, 200},
                                         StartingHealth{"AlternativeWoundsStay", Flow::Alternative, 2, 40, 40},
                                         StartingHealth{"AlternativeDeathHeals", Flow::Alternative, 2, 0.05f, 100},
                                         StartingHealth{"NeverAboveTheMaximum", Flow::Alternative, 2, 400, 100}),
                         [](const auto& row) { return row.param.name; });

TEST_F(HealthTest, ArmorTakesAWholeHitAndMultipliersScaleTheNext) {
    Play();
    HeroHealth().AddArmor(5);
    // An armor of 5 meets a hit of 20. It is used up and swallows the hit whole, so the other 15
    // do not reach the health.
    HeroHealth().TakeDamage(20);
    EXPECT_EQ(Record().PlayerData.Armor, 0);
    EXPECT_EQ(HeroHealth().CurrentHealth(), 100);

    // The hit of 20 becomes 60 by the multiplier and 30 by the armor boost, which takes 100 down
    // to 70.
    Record().ProgressData.DamageMultiplier = 3;
    Load<ArmorBoost>("Boosts/Armor").Activate();
    HeroHealth().TakeDamage(20);
    EXPECT_EQ(Record().PlayerData.Health, 70);

    Load<HugeSizeBoost>("Boosts/HugeSize").Activate();
    // Health stood at 70 before this boost, yet after a lethal hit the percentage is 1.
    HeroHealth().TakeDamage(Lethal);
    EXPECT_EQ(HeroHealth().CurrentHealthPercentage(), 1);
}

TEST_F(HealthTest, ABonusLevelSoftensHitsAndHealsNothing) {
    Start({.level = 5});
    // The bonus level starts at 200. The hit of 100 costs 15 there, and the 25 healed add nothing:
    // 185.
    HeroHealth().TakeDamage(100);
    HeroHealth().AddHp(25);
    EXPECT_FLOAT_EQ(HeroHealth().CurrentHealth(), 185);
}

TEST_F(HealthTest, TheCreatureGrowsAndShrinksWithItsHealth) {
    Play();
    const auto legsInUse = [] {
        // Legs not in use remain in the list as inactive objects, so the length of the list would
        // not tell.
        return std::ranges::count_if(Hero().Legs(), [](const auto& leg) { return leg->GetObject().ActiveSelf(); });
    };
    HeroHealth().TopUpHp();
    RunFor(1.5f);
    EXPECT_EQ(legsInUse(), 12);
    EXPECT_FLOAT_EQ(Hero().SphereModelTransform().LocalScale().x, Hero().CurrentSettings().SphereSize());
    EXPECT_THAT(TakeJournal(), testing::Contains("haptic Success"));
    ExpectInControl();

    // Large enough to cost seven of the twelve legs, but it must leave the creature alive, as it
    // is steered right afterwards.
    HeroHealth().TakeDamage(390);
    RunFor(1.5f);
    EXPECT_EQ(legsInUse(), 5);
    EXPECT_THAT(TakeJournal(), testing::Contains("haptic Failure"));
    ExpectInControl();
}

TEST_F(HealthTest, ADeadCreatureLiesStillUntilItsInstantRevive) {
    Play();
    int deaths = 0;
    Service<Karvel::Scripts::IGameMediator>().OnCreatureDied.Add(&engine, [&deaths] { ++deaths; });
    Hero().GetCreatureDeath().SetShouldInstantRevive(true);
    HeroHealth().TakeDamage(Lethal);
    // Taken after the hit, so that the joystick pushed next is the one thing that could move the
    // body.
    const Host::Vec3 place = Position();
    Steer({0, 1});
    RunFor(1.9f);
    EXPECT_EQ(Position(), place);
    EXPECT_LT(Hero().VisualTransform().Position().y, 0.2f);

    // The revival falls between 1.9 and 2.1 seconds after the hit. The mediator must never have
    // announced a death by then.
    RunFor(0.2f);
    EXPECT_FALSE(HeroHealth().IsDead());
    EXPECT_EQ(deaths, 0);
    ExpectInControl();
}

TEST_F(HealthTest, ACreatureRevivedOnItsWayDownGetsUpAtOnce) {
    Play();
    const float standing = Hero().VisualTransform().Position().y;
    HeroHealth().TakeDamage(Lethal);
    // Still falling at this point, so the fall has to be broken off and not just followed by
    // getting up.
    RunFor(0.3f);
    Service<Karvel::Scripts::IGameMediator>().ReviveRequested();
    // Sampled over 1.5 seconds, because a fall that went on beside the revival would pull the body
    // down again later.
    for (int step = 0; step < 10; ++step) {
        RunFor(0.15f);
        EXPECT_GT(Hero().VisualTransform().Position().y, standing - 0.1f) << "step " << step;
    }
}

} // namespace
} // namespace Testing
