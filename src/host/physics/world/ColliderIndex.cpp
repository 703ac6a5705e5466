/*
 * Keeps bounds in packed lists by layer, where a collider's _slot is the position of its entry,
 * and renews the bounds of stale colliders on Refresh.
 */
#include "host/physics/world/ColliderIndex.h"

namespace Host {

void ColliderIndex::Add(ColliderProxy& collider) {
    std::vector<Entry>& shelf = ShelfOf(collider);
    collider._slot = shelf.size();
    shelf.push_back({collider.GetBounds(), &collider});
    ShelvesOf(collider).used |= LayerMask::Of(collider.GetLayer()).bits;
}

void ColliderIndex::Remove(ColliderProxy& collider) {
    std::vector<Entry>& shelf = ShelfOf(collider);
    // The last entry fills the gap: taking slot 1 out of four moves slot 3 there, so its collider
    // must learn the new slot.
    shelf[collider._slot] = shelf.back();
    shelf.back().collider->_slot = collider._slot;
    shelf.pop_back();
    if (std::exchange(collider._isStale, false)) {
        // Otherwise the next Refresh would write through a slot that is no longer this collider's.
        std::erase(_stale, &collider);
    }
}

void ColliderIndex::Refresh() {
    // A collider that has changed bodies makes others stale, so the list may grow on the way.
    for (std::size_t i = 0; i < _stale.size(); ++i) {
        ColliderProxy& collider = *_stale[i];
        collider.Refresh();
        ShelfOf(collider)[collider._slot].bounds = collider.GetBounds();
    }
    _stale.clear();
}

std::vector<ColliderIndex::Entry>& ColliderIndex::ShelfOf(const ColliderProxy& collider) {
    return ShelvesOf(collider).byLayer[static_cast<std::size_t>(collider.GetLayer().index)];
}

} // namespace Host
