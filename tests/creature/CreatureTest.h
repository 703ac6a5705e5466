#pragma once

#include <fmt/format.h>

#include "creature/attacks/CreatureAttack.h"
#include "creature/attacks/CreatureAttackBehaviour.h"
#include "creature/body/Creature.h"
#include "creature/body/CreatureMovement.h"
#include "creature/fever/FeverMode.h"
#include "creature/health/Health.h"
#include "creature/legs/Leg.h"
#include "host/render/LineRenderer.h"
#include "host/tweens/TweenAnimation.h"
#include "support/GameTest.h"
#include "world/enemies/Attackable.h"

namespace Testing {

using namespace Karvel::Scripts::Game::Player;
using Karvel::Scripts::Game::World::Attackable;

/// The real game, with the level's own people sent home, so that a test decides whom the creature meets.
class CreatureTest : public GameTest {
protected:
    static constexpr float Lethal = 1e6f;

    void Play(const GameSetup& setup = {}) {
        Start(setup);
        BeginPlayAlone();
    }

    /// Leaves the finger resting on the joystick.
    void BeginPlayAlone() {
        for (Attackable* enemy : Host::Scenes::Active().Root().FindAllInChildren<Attackable>()) {
            enemy->GetObject().SetActive(false);
        }
        Steer({0, 1});
        WaitFor(Karvel::FlowState::Gameplay);
        // Nobody sees a creature that has not moved yet.
        RunFrames(1);
        Steer({0, 0});
    }

    static Creature& Hero() { return Service<Creature>(); }
    static Health& HeroHealth() { return Hero().GetHealth(); }
    static Host::Vec3 Position() { return Hero().GetTransform().Position(); }
    static bool IsInAttack() { return Hero().GetCreatureAttackBehaviour().IsInAttack(); }

    template <class T>
    static T& Load(std::string_view path) {
        return *Host::Ref<T>(Host::Resources::Load<T>(path));
    }

    /// Puts an object on the floor, at an offset from the creature.
    static Host::Object& Place(const std::string& yaml, const Host::Vec3& offset, float heading = 0) {
        return Host::Instantiate(Host::Resources::ParseTemplate(yaml), {.position = Host::Flat(Position()) + offset,
                                                                        .rotation = Host::Euler({0, heading, 0})});
    }

    /// Somebody who stands still; with a heading of 0 he has his back to a creature that is south of him.
    static Attackable& PlaceDummy(const Host::Vec3& offset, float heading = 0) {
        return *Place("include: People/Victim", offset, heading).Find<Attackable>();
    }

    /// The creature is whole, answers the joystick and walks on all of its legs.
    void ExpectInControl() {
        Steer({0, -1});
        const Host::Vec3 start = Position();
        RunFor(0.4f);
        EXPECT_LT(Position().z, start.z - 1);
        Steer({0, 1});
        RunFor(0.8f);
        Steer({0, 0});
        RunFor(0.4f);

        EXPECT_TRUE(Hero().GetObject().ActiveSelf());
        EXPECT_TRUE(Hero().VisualTweenAnimation().IsPlaying()) << "it breathes";
        EXPECT_EQ(Hero().SphereTransform().LocalScale(), Host::One);
        EXPECT_GT(Hero().VisualTransform().Position().y, 0.7f);
        for (const auto& leg : Hero().Legs().first(Hero().CurrentSettings().LegsCount())) {
            const auto& line = *leg->GetObject().Find<Host::LineRenderer>();
            ASSERT_GT(line.PointCount(), 0) << leg->GetObject().Name();
            EXPECT_THAT(line.Points().back(), IsNear(leg->EndPoint().Position(), 0.35)) << leg->GetObject().Name();
            EXPECT_THAT(leg->EndPoint().Position(), IsNear(Position(), 5.5)) << leg->GetObject().Name();
        }
    }
};

} // namespace Testing
