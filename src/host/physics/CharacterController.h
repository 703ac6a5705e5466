#pragma once

#include "host/physics/Collider.h"

namespace Host {

/// An upright capsule that is walked by hand: it sweeps and slides, falls, takes low steps, and pushes loose bodies
/// and doors. Setting its transform moves it there; its next move pushes it out of whatever it then overlaps.
class CharacterController final : public CapsuleCollider {
public:
    /// Walks for this frame's or step's time, under gravity; the height of the velocity is ignored. Answers whether
    /// it stands on something. A disabled controller stays where it is.
    bool SimpleMove(const Vec3& velocity);

    /// How fast the last move really went.
    Vec3 Velocity() const { return _velocity; }
    bool IsGrounded() const { return _isGrounded; }

private:
    void OnDisable() override;

    Vec3 _velocity = Zero;
    float _fallSpeed = 0;
    bool _isGrounded = false;
};

} // namespace Host
