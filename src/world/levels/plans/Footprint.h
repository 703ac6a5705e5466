#pragma once

#include <vector>

#include "host/math/Math.h"

namespace Karvel::Scripts::Game::World {

/// A rectangle of the ground, with both corners at height 0.
struct Area {
    Host::Vec3 min;
    Host::Vec3 max;

    Host::Vec3 Center() const { return (min + max) / 2.0f; }
    Host::Vec3 Size() const { return max - min; }
    Area Grown(float margin) const {
        return {min - Host::Vec3(margin, 0, margin), max + Host::Vec3(margin, 0, margin)};
    }
};

/// A shape on the ground, painted from rectangles on a grid of half units, that gives itself back as few rectangles.
class Footprint {
public:
    /// Empty. Nothing beyond the bounds is ever part of it.
    explicit Footprint(const Area& bounds);

    void Add(const Area& area) { Paint(area, true); }
    void Remove(const Area& area) { Paint(area, false); }

    /// Rectangles that do not overlap.
    std::vector<Area> Tiles() const { return Cover(false); }
    /// Rectangles that are each as big as they can be, so that none is a sliver.
    std::vector<Area> Slabs() const { return Cover(true); }

private:
    void Paint(const Area& area, bool isInside);
    std::vector<Area> Cover(bool mayOverlap) const;
    bool IsFull(Host::Int2 from, Host::Int2 to) const;
    Host::Int2 ToGrid(const Host::Vec3& point) const;
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(_size.x) + static_cast<std::size_t>(x);
    }

    Host::Vec3 _origin;
    Host::Int2 _size;
    std::vector<bool> _squares;
};

} // namespace Karvel::Scripts::Game::World
