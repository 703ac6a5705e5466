#pragma once

#include "host/Host.h"

namespace Karvel::Scripts::Game::World {

/// Lets every kinematic piece of ground that it touches fall.
class GroundFragmentor final : public Host::Component {
private:
    void OnTriggerEnter(Host::Collider& other) override;
};

/// Shows every hidden piece that it touches.
class MeshRendererEnabler final : public Host::Component {
private:
    void OnTriggerEnter(Host::Collider& other) override;
};

/// Shrinks its object away a while after it has appeared.
class ScaleDownAndDeactivate final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

private:
    void OnStart() override;

    Host::Routine Vanish();

    float _delay = 3;
    float _scaleDuration = 1;
};

} // namespace Karvel::Scripts::Game::World
