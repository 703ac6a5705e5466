#pragma once

#include <set>

#include "host/math/Random.h"
#include "world/levels/plans/Drawing.h"

namespace Karvel::Scripts::Game::World {

/// Puts an object wherever a floor plan shows a character of its legend or the letter of one of its things.
class Furnisher {
public:
    Furnisher(const Drawing& drawing, const Host::Node& legend, const Host::Node& things);

    /// Children of the block's root. Fails on a character that means nothing, and on a letter that is not drawn.
    NodeEntries Furnish();

private:
    /// The cells that one object takes: from the near left one to the far right one.
    struct Plot {
        Host::Int2 first;
        Host::Int2 last;
    };

    std::vector<Plot> Plots(char character, const Host::Node& entry) const;
    void Place(const Host::Node& entry, const Plot& plot);
    float Yaw(const Host::Node& entry, const Plot& plot);
    /// What `path`, `curve` and `zone` add to an object that stands at this place.
    Host::Node Links(const Host::Node& entry, const Host::Vec3& position, float yaw);
    void PlaceKeyArea();
    void RejectUnknownCharacters() const;

    /// The places of letters such as "a b c", each of which must be drawn once.
    std::vector<Host::Vec3> Points(const Host::Node& letters);
    Host::Vec3 Center(const Plot& plot) const {
        return (_drawing.Center(plot.first) + _drawing.Center(plot.last)) / 2.0f;
    }

    const Drawing& _drawing;
    Host::Node _legend;
    Host::Node _things;
    Host::RandomGenerator _random;
    std::set<char> _known{Drawing::Outside, Drawing::Bare, Drawing::Wall, Drawing::KeySpot};
    NodeEntries _children;
};

} // namespace Karvel::Scripts::Game::World
