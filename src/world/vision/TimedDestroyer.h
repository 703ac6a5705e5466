#pragma once

#include "host/Host.h"

namespace Karvel::Scripts::Game::World {

/// Ends a passing sign, such as an exclamation mark, by destroying its object.
class TimedDestroyer final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

private:
    void OnCreate() override;

    float _lifetime = 1;
};

} // namespace Karvel::Scripts::Game::World
