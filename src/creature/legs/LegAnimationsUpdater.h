#pragma once

#include <vector>

#include "creature/Declarations.h"
#include "host/Host.h"

namespace Karvel::Scripts::Game::Player {

/// Animates each wobble once a frame, for all the limbs that use it.
class LegAnimationsUpdater final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    std::vector<LegAnimationSetting*> _animationSettings;
    /// The spacing of the samples, which must not be wider than that of any limb's points.
    float _legsResolution = 0.05f;
};

} // namespace Karvel::Scripts::Game::Player
