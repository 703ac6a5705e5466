#pragma once

#include "creature/attacks/CreatureAttack.h"

namespace Karvel::Scripts::Game::Player {

/// The body hops up and sets off the creature's bomb, which decides who is hit. The creature can walk meanwhile.
class BombAttack final : public CreatureAttack {
public:
    void DeInitializeBehaviour() override;

private:
    void Perform(Victim victim) override;

    void Explode(float restHeight);

    /// The bomb's moment.
    Host::Tween _delayTween;
    /// The hop up, then down again.
    Host::Tween _endpointsTween;
};

} // namespace Karvel::Scripts::Game::Player
