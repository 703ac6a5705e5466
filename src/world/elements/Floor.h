#pragma once

#include "host/Host.h"
#include "host/tweens/Tween.h"

namespace Karvel::Scripts::Game::Player {
class Creature;
}

namespace Karvel::Scripts::Game::World {

/// Keeps an invisible floor at the height at which the creature's current size carries its body.
class Floor final : public Host::Component {
public:
    void Construct(Player::Creature& creature) { _creature = &creature; }

private:
    void OnCreate() override;

    void OnSettingsChanged();
    float WalkingHeight() const;

    Player::Creature* _creature = nullptr;
    Host::Tween _heightMoveTween;
    Host::Tween _delayTween;
};

} // namespace Karvel::Scripts::Game::World
