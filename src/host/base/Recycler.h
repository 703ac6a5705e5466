#pragma once

#include <cstddef>

/// Keeps freed blocks for the next taker of the same size, for things that come and go every frame, such as
/// routines, so that a frame of play asks nothing of the heap. What it keeps is bounded by the most ever alive at once.
namespace Host::Recycler {

void* Take(std::size_t size);
void Give(void* block, std::size_t size) noexcept;

} // namespace Host::Recycler
