#pragma once

#include "creature/Declarations.h"
#include "host/Host.h"
#include "host/tweens/Tween.h"

namespace Karvel::Scripts::Game::Player {

/// Takes the creature away from the player and gives it back, for attacks, disguise, possession and death.
class CreatureSystems final : public Host::Component {
public:
    /// While the creature withdraws, its body waits this long and then shrinks away in this time.
    static constexpr float ShrinkDelay = 0.2f;
    static constexpr float ShrinkDuration = 0.25f;

    void Describe(Host::Fields& fields) override;

    /// Steering, the character controller and the body's following of the legs.
    void SetMoving(bool isMoving);
    /// Being able to attack, and to be seen by enemies.
    void SetFighting(bool isFighting);

    // These three act on the legs that are in use.
    void FreezeLegs();
    void HideLegs(float duration, float delay);
    /// Plants the feet around the creature and draws the legs out; each can step again once it is out.
    void RegrowLegs();

    /// Leaves the creature on show, but out of play: it cannot move, attack, be hurt or be seen by enemies.
    void Suspend();
    /// Draws the legs in, shrinks the body away and deactivates the creature.
    void Withdraw(Host::Callback<> onGone = {});
    /// Undoes both of the above, also half way through.
    void ReappearAt(const Host::Vec3& position);

private:
    void SetInPlay(bool isInPlay);

    Host::Ref<Creature> _creature;
    Host::Tween _sphereScaleTween;
    Host::Tween _delayTween;
};

} // namespace Karvel::Scripts::Game::Player
