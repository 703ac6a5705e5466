#pragma once

#include "creature/Declarations.h"
#include "host/Host.h"
#include "host/tweens/Tween.h"

namespace Karvel::Scripts::Game::Player {

/// A prop to hide in. It hops as it appears, and for a moment pushes itself out of whatever it overlaps.
class MorphObject final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

    float FinalScale() const { return _finalScale; }
    Host::Quat InitialRotation() const { return _initialRotation; }

private:
    void OnCreate() override { _initialRotation = GetTransform().Rotation(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnContactStay(const Host::Contact& contact) override;

    float _finalScale = 1.5f;
    Host::Ref<Host::RigidBody> _rigidbody;
    float _forcePower = 100;
    float _torquePower = 50;

    Host::Quat _initialRotation;
    Host::Tween _turnCollisionOffTween;
    bool _considerCollision = true;
};

} // namespace Karvel::Scripts::Game::Player
