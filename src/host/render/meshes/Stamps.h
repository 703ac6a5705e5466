#pragma once

#include "host/render/MeshData.h"

/// Small white shapes, one unit across, for particles and lines. The flat ones lie in xz and face up.
namespace Host::Stamps {

const MeshData& Ball();
const MeshData& SmallBall();
const MeshData& Cube();
const MeshData& Soft();
const MeshData& Disc();
const MeshData& Star();
const MeshData& Ring();
const MeshData& Spark();

} // namespace Host::Stamps
