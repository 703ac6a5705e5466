#pragma once

#include <vector>

#include "creature/Declarations.h"
#include "host/Host.h"

namespace Karvel::Scripts::Game::Player {

/// Raises and lowers the body with the tips of the legs, which makes it bob as it walks and rear up at a wall.
class BodyHeightAdjuster final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

    /// While inactive the body settles at its authored height.
    void ChangeActivityState(bool isActive) { _isActive = isActive; }

private:
    void OnCreate() override { _initialYPosition = GetTransform().LocalPosition().y; }
    void OnPhysicsStep() override;

    float HeightAboveLegs() const;

    float _yOffsetFromLegsMedian = 0;
    float _lerpSpeed = 3;
    std::vector<Host::Ref<Host::LineRenderer>> _legsLineRenderers;

    bool _isActive = true;
    float _initialYPosition = 0;
};

} // namespace Karvel::Scripts::Game::Player
