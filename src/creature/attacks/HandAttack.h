#pragma once

#include "creature/attacks/CreatureAttack.h"

namespace Karvel::Scripts::Game::Player {

/// An attack that begins with the hand reaching out for the enemy, and ends when the hand is back.
class HandAttack : public CreatureAttack {
protected:
    void ReachFor(Victim victim);
    void WithdrawHandAndComplete();

private:
    virtual void OnReached(Victim victim) = 0;
};

} // namespace Karvel::Scripts::Game::Player
