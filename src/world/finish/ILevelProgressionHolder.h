#pragma once

#include "host/events/Event.h"

namespace Karvel::Scripts::Game::World {

class IAttackable;

/// Follows a level: the enemies that are left, and how far the creature has come.
class ILevelProgressionHolder {
public:
    virtual ~ILevelProgressionHolder() = default;

    /// While it is raised the dying enemy is still counted.
    Host::Event<> AttackableDied;

    /// 0 at the start and 1 at the finish door; not clamped.
    virtual float LevelDistanceProgress() const = 0;
    virtual int AttackablesCountInLevel() const = 0;
    virtual void AddAttackable(IAttackable& attackable) = 0;
};

} // namespace Karvel::Scripts::Game::World
