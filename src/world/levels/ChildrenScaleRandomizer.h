#pragma once

#include "host/Host.h"

namespace Karvel::Scripts::Game::World {

/// An authoring aid that gives each child of its object a random scale. The game never calls it.
class ChildrenScaleRandomizer final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

    void Randomize();
    void ResetScale();

private:
    Host::Vec2 _minMaxX{1, 1};
    Host::Vec2 _minMaxY{1, 1};
    Host::Vec2 _minMaxZ{1, 1};
};

} // namespace Karvel::Scripts::Game::World
