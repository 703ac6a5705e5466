#pragma once

#include <limits>

#include "playtest/Finger.h"
#include "playtest/Reports.h"
#include "playtest/autopilot/LevelPilot.h"
#include "playtest/autopilot/MenuPilot.h"

namespace Karvel::Playtest {

/// Plays the game through the finger, as a player would. Being stuck is a Failure.
class Autopilot {
public:
    static constexpr float Unlimited = std::numeric_limits<float>::infinity();

    Autopilot(Session& session, Finger& finger) : _session(session), _finger(finger) {}

    /// Plays the level until it is won or lost, or for some seconds at most, and tells how it went.
    Json Finish(Style style, float seconds = Unlimited);

    /// Plays on until a level is behind it, adding each attempt to the list.
    void Campaign(int lastLevel, Json& attempts);

    /// Goes on from wherever the game stands until play is running.
    void GetIntoPlay();

private:
    Json Play(Style style, MenuPilot& menus, float seconds = Unlimited);
    void LeaveLevel(MenuPilot& menus);
    /// Taps what the menu pilot wants tapped; false if that is nothing.
    bool UseMenus(MenuPilot& menus);
    void StepTowardsPlay(MenuPilot& menus);
    void RequireInTime(float deadline) const;

    Session& _session;
    Finger& _finger;
};

} // namespace Karvel::Playtest
