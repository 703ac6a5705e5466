#pragma once

#include <array>
#include <bit>

#include "host/physics/geometry/Separation.h"
#include "host/physics/world/ColliderProxy.h"

namespace Host {

/// An impact, and the collider at which it happened.
struct ColliderImpact : Impact {
    ColliderProxy* collider;
};

/// The enabled colliders, by layer. A level has a few hundred and a question concerns few layers, so packed lists of
/// bounds beat a tree, and cost nothing to keep up. A visitor must not enable or disable any collider.
class ColliderIndex {
public:
    void Add(ColliderProxy& collider);
    void Remove(ColliderProxy& collider);
    void NoteStale(ColliderProxy& collider) { _stale.push_back(&collider); }

    /// Brings the shapes up to date with their transforms.
    void Refresh();

    template <class Visitor>
    void ForEachSolid(const Bounds& bounds, LayerMask layers, const Visitor& visit) const {
        _solids.ForEach(bounds, layers, visit);
    }

    template <class Visitor>
    void ForEachTrigger(const Bounds& bounds, LayerMask layers, const Visitor& visit) const {
        _triggers.ForEach(bounds, layers, visit);
    }

    /// The nearest hit of a cast, a function of a collider and the distance left, among the solids within bounds.
    template <class Cast>
    std::optional<ColliderImpact> Nearest(const Bounds& bounds, LayerMask layers, float maxDistance,
                                          const Cast& cast) const {
        std::optional<ColliderImpact> nearest;
        ForEachSolid(bounds, layers, [&](ColliderProxy& collider) {
            if (const std::optional<Impact> impact = cast(collider, nearest ? nearest->distance : maxDistance)) {
                nearest = ColliderImpact{*impact, &collider};
            }
        });
        return nearest;
    }

    static constexpr Bounds Everywhere{Vec3(-1e30f), Vec3(1e30f)};

private:
    struct Entry {
        Bounds bounds;
        ColliderProxy* collider;
    };

    struct Shelves {
        template <class Visitor>
        void ForEach(const Bounds& bounds, LayerMask layers, const Visitor& visit) const {
            for (std::uint32_t left = layers.bits & used; left != 0; left &= left - 1) {
                for (const Entry& entry : byLayer[static_cast<std::size_t>(std::countr_zero(left))]) {
                    if (entry.bounds.Overlaps(bounds)) {
                        visit(*entry.collider);
                    }
                }
            }
        }

        std::array<std::vector<Entry>, std::numeric_limits<decltype(LayerMask::bits)>::digits> byLayer;
        std::uint32_t used = 0;
    };

    Shelves& ShelvesOf(const ColliderProxy& collider) { return collider.IsTrigger() ? _triggers : _solids; }
    std::vector<Entry>& ShelfOf(const ColliderProxy& collider);

    Shelves _solids;
    Shelves _triggers;
    std::vector<ColliderProxy*> _stale;
};

} // namespace Host
