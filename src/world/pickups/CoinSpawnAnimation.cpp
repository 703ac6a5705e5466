/*
 * Picks a random navigable point near the coin and makes it hop there, then reports the landing.
 */
#include "world/pickups/CoinSpawnAnimation.h"

#include "core/CustomExtensions.h"
#include "host/tweens/Tweens.h"

namespace Karvel::Scripts::Game::World {

namespace {

// Passed on to the search for a landing point.
constexpr int LandingAttempts = 10;

} // namespace

void CoinSpawnAnimation::Describe(Host::Fields& fields) {
    fields.Optional("jumpRadius", _jumpRadius);
    fields.Optional("jumpOffsetPercentage", _jumpOffsetPercentage);
    fields.Optional("jumpDuration", _jumpDuration);
    fields.Optional("jumpPower", _jumpPower);
    fields.Optional("jumpsNumber", _jumpsNumber);
    fields.Optional("jumpEase", _jumpEase);
}

void CoinSpawnAnimation::Play(const Host::Callback<>& onComplete) {
    const Host::Vec3 goal = CustomExtensions::RandomNavPointInRadius(GetTransform().Position(), _jumpRadius,
                                                                     _jumpOffsetPercentage, LandingAttempts);
    // By default this is two hops within 1.5 seconds, to a goal sought in a radius of 3. The
    // caller's callback hangs on the completion, so a coin waiting to be armed depends on the jump
    // running to its end.
    _jumpTween.Replace(Host::Tweens::Jump(this, GetTransform(), goal, _jumpPower, _jumpsNumber, _jumpDuration)
                           .SetEase(_jumpEase)
                           .OnComplete(onComplete));
}

} // namespace Karvel::Scripts::Game::World
