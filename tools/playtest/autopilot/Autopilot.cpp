/*
 * Plays in small steps: the menu pilot is asked first for a button to tap, and only when it has
 * none does the level pilot steer. Finish and Campaign both go through Play, which gets out of the
 * main menu, plays one attempt and reports it; Campaign then leaves the level and goes round
 * again. Each pass of the waiting loops runs at least one frame and ends in RequireInTime, so a
 * game that makes no headway ends in a Failure. Deadlines are in the session's virtual seconds.
 */
#include "playtest/autopilot/Autopilot.h"

#include <map>

#include <fmt/format.h>

#include "app/Game.h"
#include "creature/body/Creature.h"
#include "creature/health/Health.h"
#include "host/widgets/WidgetQueries.h"
#include "playtest/Failure.h"
#include "world/finish/ILevelProgressionHolder.h"
#include "world/levels/LevelBuilder.h"

namespace Karvel::Playtest {
namespace {

namespace World = Scripts::Game::World;

constexpr float MenuTimeLimit = 90;
constexpr float LevelTimeLimit = 300;
constexpr int MostLosses = 5;

/// Keeps count of one attempt for as long as it exists.
struct Tally final : Host::Owner {
    Tally() {
        Service<World::ILevelProgressionHolder>().AttackableDied.Add(this, [this] { ++kills; });
        Player::Health& health = Service<Player::Creature>().GetHealth();
        health.Dying.Add(this, [this] { ++deaths; });
        // Only losses add up: a change of -5 adds 5, while healing by 3 adds 0.
        health.HealthChanged.Add(
            this, [this](float /*now*/, float /*fraction*/, float change) { damage += std::max(-change, 0.0f); });
    }

    int kills = 0;
    int deaths = 0;
    float damage = 0;
};

bool IsOver() {
    return CurrentFlowState() == FlowState::Won || CurrentFlowState() == FlowState::Lost;
}

} // namespace

Json Autopilot::Finish(Style style, float seconds) {
    MenuPilot menus(false);
    return Play(style, menus, seconds);
}

void Autopilot::Campaign(int lastLevel, Json& attempts) {
    std::map<int, int> losses;
    while (Record().ProgressData.Level <= lastLevel) {
        MenuPilot menus(true);
        const int loads = Host::Scenes::LoadCount();
        if (!IsOver()) {
            attempts.push_back(Play(Style::Careful, menus));
            const int level = attempts.back()["level"];
            // Losses are counted for each level and need not be in a row. The attempt is already
            // in the caller's list when this throws.
            if (attempts.back()["result"] == "lost" && ++losses[level] == MostLosses) {
                throw Failure(fmt::format("lost level {} {} times", level, MostLosses));
            }
        }
        // Play may have ended because the scene was reloaded, and then there is nothing to leave.
        // If the level is over all the same, the next pass leaves it without a new attempt.
        if (Host::Scenes::LoadCount() == loads) {
            LeaveLevel(menus);
        }
        if (!attempts.empty()) {
            attempts.back()["bought"] = menus.Purchases();
            attempts.back()["coins"] = Host::RoundToInt(Record().PlayerData.Coins);
        }
    }
}

void Autopilot::GetIntoPlay() {
    MenuPilot menus(false);
    const auto isPlaying = [] { return CurrentScreen() == "GameplayScreen" && Host::Time::Scale() > 0; };
    // Tested from left to right, so the joystick is pushed only once the level runs unpaused. The
    // loop ends with the finger held forward.
    for (const float deadline = _session.Seconds() + MenuTimeLimit;
         !isPlaying() || Host::App().IsPaused() || !_finger.Drag({0, 1}); RequireInTime(deadline)) {
        StepTowardsPlay(menus);
    }
}

Json Autopilot::Play(Style style, MenuPilot& menus, float seconds) {
    for (const float deadline = _session.Seconds() + MenuTimeLimit; CurrentFlowState() == FlowState::MainMenu;
         RequireInTime(deadline)) {
        StepTowardsPlay(menus);
    }

    // Read before play begins, because Campaign counts losses by this number and the record may
    // change during the attempt.
    const int level = Record().ProgressData.Level;
    const std::string block = Service<World::LevelBuilder>().LevelBlockPath();
    const Host::Ref<Host::Scene> scene = &Host::Scenes::Active();
    const float start = Host::Time::Now();
    const Tally tally;
    LevelPilot pilot(style);
    // Giving up a location's progress reloads the scene without passing through the lost state.
    const auto isRunning = [&scene] { return scene && !IsOver(); };
    // With Unlimited the bound is infinite, and only the end of the level or its time limit stops
    // the loop. A bound of 400 s is not reached either: RequireInTime throws after 300.
    for (const float begun = _session.Seconds(); isRunning() && _session.Seconds() < begun + seconds;
         RequireInTime(begun + LevelTimeLimit)) {
        if (UseMenus(menus)) {
            continue;
        }
        const std::optional<Host::Vec2> steering = pilot.Steer();
        if (!steering || !_finger.Drag(*steering)) {
            _finger.Lift();
            _session.RunFrame();
        }
    }
    // A scene that is gone counts as lost, unless the flow state is Won.
    Json attempt = {
        {"level", level},
        {"block", block},
        {"result", isRunning() ? "running" : (CurrentFlowState() == FlowState::Won ? "won" : "lost")},
        {"seconds", Rounded(Host::Time::Now() - start)},
        {"kills", tally.kills},
        {"deaths", tally.deaths},
        {"damage", Host::RoundToInt(tally.damage)},
    };
    // An attempt that only ran out of its seconds may leave the finger down, and a later call can
    // steer on from there.
    if (!isRunning()) {
        _finger.Lift();
    }
    return attempt;
}

void Autopilot::LeaveLevel(MenuPilot& menus) {
    // Turns null once the scene is gone, which is how the loop learns that the level was left.
    const Host::Ref<Host::Scene> scene = &Host::Scenes::Active();
    for (const float deadline = _session.Seconds() + MenuTimeLimit; scene; RequireInTime(deadline)) {
        if (!UseMenus(menus)) {
            _session.RunFrame();
        }
    }
}

bool Autopilot::UseMenus(MenuPilot& menus) {
    const Host::Object* button = menus.Choose();
    if (button) {
        _finger.TapAt(Host::Widgets::ScreenCentre(*button));
    }
    return button != nullptr;
}

void Autopilot::StepTowardsPlay(MenuPilot& menus) {
    if (!UseMenus(menus) && !(menus.IsReadyToPlay() && _finger.Drag({0, 1}))) {
        _session.RunFrame();
    }
}

void Autopilot::RequireInTime(float deadline) const {
    if (_session.Seconds() > deadline) {
        Json state = ReportState();
        state.erase("record");
        throw Failure(fmt::format("stuck in level {}: {}", Record().ProgressData.Level, state.dump()));
    }
}

} // namespace Karvel::Playtest
