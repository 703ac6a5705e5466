#pragma once

namespace Karvel::Scripts::Game::World {

class ILevelBuilder {
public:
    virtual ~ILevelBuilder() = default;

    /// Paints the location and lays the saved level's start, level and finish blocks end to end.
    virtual void BuildLevel() = 0;
};

} // namespace Karvel::Scripts::Game::World
