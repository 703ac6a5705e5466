#include "host/base/Recycler.h"

#include <new>
#include <vector>

namespace Host::Recycler {
namespace {

/// Sizes are rounded up to this, so that blocks of nearly the same size share a shelf.
constexpr std::size_t Grain = 32;

#ifdef __SANITIZE_ADDRESS__
/// The sanitizer catches a use after free only in a block that is really freed.
constexpr bool KeepsBlocks = false;
#else
constexpr bool KeepsBlocks = true;
#endif

/// Set once this thread's shelves are gone, so that whatever is freed later goes straight back to the heap.
thread_local bool s_areGone = false;

struct Shelves {
    Shelves() = default;
    Shelves(const Shelves&) = delete;
    Shelves& operator=(const Shelves&) = delete;
    ~Shelves() {
        for (const auto& shelf : kept) {
            for (void* block : shelf) {
                ::operator delete(block);
            }
        }
        s_areGone = true;
    }

    std::vector<std::vector<void*>> kept;
};

Shelves& ShelvesOfThisThread() {
    thread_local Shelves shelves;
    return shelves;
}

std::size_t ShelfOf(std::size_t size) {
    return (size + Grain - 1) / Grain;
}

} // namespace

void* Take(std::size_t size) {
    const std::size_t shelf = ShelfOf(size);
    if (!s_areGone) {
        if (auto& kept = ShelvesOfThisThread().kept; shelf < kept.size() && !kept[shelf].empty()) {
            void* block = kept[shelf].back();
            kept[shelf].pop_back();
            return block;
        }
    }
    const std::size_t rounded = shelf * Grain;
    return ::operator new(rounded);
}

void Give(void* block, std::size_t size) noexcept {
    if (KeepsBlocks && !s_areGone) {
        try {
            auto& kept = ShelvesOfThisThread().kept;
            const std::size_t shelf = ShelfOf(size);
            if (shelf >= kept.size()) {
                kept.resize(shelf + 1);
            }
            kept[shelf].push_back(block);
            return;
        } catch (const std::bad_alloc&) {
            // Then it is freed after all.
        }
    }
    ::operator delete(block);
}

} // namespace Host::Recycler
