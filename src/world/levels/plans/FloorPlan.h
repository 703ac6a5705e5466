#pragma once

#include <string>
#include <vector>

#include "host/Host.h"

namespace Karvel::Scripts::Game::World {

/// What a location's floor plans are built from.
struct FloorPlanKit final : Host::Asset {
    void Describe(Host::Fields& fields) override;

    /// From a character to the object that stands wherever it is drawn.
    Host::Node legend;
    /// False leaves out floor, walls and fence, for a block that brings its own ground.
    bool shell = true;
    /// A mesh laid on every square of the floor, or empty.
    std::string floorTile;
    /// Meshes that take turns along the side walls.
    std::vector<std::string> trim;
    /// Meshes of towers that hang down from their origin.
    std::vector<std::string> skyline;
};

/// Turns the value of an object's `floorPlan` key into a building block. See docs/levels.md.
Host::Node ExpandFloorPlan(const Host::Node& value);

} // namespace Karvel::Scripts::Game::World
