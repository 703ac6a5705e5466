#pragma once

#include "creature/body/Creature.h"
#include "creature/health/Health.h"
#include "flow/IGameMediator.h"
#include "support/GameTest.h"
#include "ui/screens/MainMenuScreen.h"

namespace Testing {

/// Ends levels at will, to reach the turns of the flow that honest play makes hard to arrange.
class FlowTest : public GameTest {
protected:
    /// Starts the level without the menu's shops, stories and tutorials having a say.
    void Play() {
        Find<Karvel::Scripts::UI::MainMenuScreen>().OnPlayButtonPressed.Raise();
        WaitFor(Karvel::FlowState::Gameplay);
    }

    void StartPlaying(const GameSetup& setup) {
        Start(setup);
        Play();
        TakeJournal();
    }

    static Karvel::Scripts::IGameMediator& Mediator() { return Service<Karvel::Scripts::IGameMediator>(); }
    static Karvel::Scripts::Game::Player::Health& Health() {
        return Service<Karvel::Scripts::Game::Player::Creature>().GetHealth();
    }
    static int Level() { return Record().ProgressData.Level; }

    void ReachTheEnd() {
        Mediator().LevelEndReached();
        RunFrames(2);
    }

    void Die() {
        Health().TakeDamage(1e9f);
        ASSERT_TRUE(RunUntil([] { return CurrentScreen() != "GameplayScreen"; }));
        RunFrames(2);
    }

    /// Taps a button that costs an advert, and sits that out.
    void TapAndWatch(std::string_view path) {
        Tap(path);
        ASSERT_TRUE(RunUntil([this] { return !engine.IsPaused(); }));
        RunFrames(3);
    }
};

} // namespace Testing
