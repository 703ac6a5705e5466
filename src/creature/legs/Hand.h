#pragma once

#include "creature/legs/Leg.h"

namespace Karvel::Scripts::Game::Player {

/// A limb that stays drawn in until an attack or pushing mode shows it.
class Hand final : public Leg {
public:
    /// Eases the tip towards a point; call it every frame.
    void Follow(const Host::Vec3& point);

private:
    void OnCreate() override;
};

} // namespace Karvel::Scripts::Game::Player
