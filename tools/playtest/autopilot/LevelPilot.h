#pragma once

#include <optional>
#include <vector>

#include "host/Host.h"
#include "playtest/GameView.h"
#include "playtest/autopilot/FloorMap.h"

namespace Karvel::Scripts::Game::World {
class Attackable;
class FinishDoorLock;
} // namespace Karvel::Scripts::Game::World

namespace Karvel::Playtest {

enum class Style {
    /// Hunts what is near, picks up coins, and keeps out of cones and lasers where it can.
    Careful,
    /// Takes the shortest way to the key and the door.
    Blind,
};

/// Decides where to push the joystick in one level. It looks at the scene, and touches nothing.
class LevelPilot {
public:
    explicit LevelPilot(Style style);

    /// Asked once a frame. Nothing means letting go of the screen.
    std::optional<Host::Vec2> Steer();

private:
    /// How long the pilot has been after something, so that it can give up on what it cannot get.
    struct Pursuit {
        Host::Ref<Host::Object> target;
        float seconds = 0;
    };

    std::optional<Host::Vec2> Decide();
    float BonusLane() const;
    std::optional<Host::Vec3> FightBoss(Scripts::Game::World::Attackable& boss);
    Host::Vec3 ChooseGoal();
    std::optional<Host::Vec3> Pursue(const std::vector<Host::Object*>& targets, float maxCost, float patience);
    bool ShouldHide();
    bool IsStuck();
    bool IsInsideNinja() const;

    Style _style;
    Player::Creature& _creature;
    Scripts::Game::World::FinishDoorLock* _lock;
    Host::Vec3 _exit;
    FloorMap _map;
    Host::RandomGenerator _random;

    std::vector<Pursuit> _pursuits;
    std::optional<Host::Vec2> _steering;
    float _nextDecision = 0;
    float _mayHideFrom = 0;
    float _besideBossFor = 0;
    bool _isBackingOff = false;
    Host::Vec3 _lastProgressAt;
    float _lastProgressTime = 0;
};

} // namespace Karvel::Playtest
