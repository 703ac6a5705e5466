#pragma once

#include "host/render/Material.h"
#include "host/render/gl/GeometryBuffer.h"

namespace Host {

class Sprite;

/// The triangles of one draw call, with their look.
struct Batch {
    Surface surface;
    Color color = White;
    const Sprite* sprite = nullptr;
    IndexRange range;
};

/// Triangles that are ready for one frame: batches for the eye, and one run for the sun.
struct DrawList {
    GeometryBuffer buffer;
    std::vector<Batch> opaque;
    /// In the order in which they are blended.
    std::vector<Batch> blended;
    IndexRange casters;
};

} // namespace Host
