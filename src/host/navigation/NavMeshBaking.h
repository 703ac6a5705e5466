#pragma once

#include <span>

#include "host/navigation/NavMesh.h"

namespace Host {

/// Turns the static colliders into the data of one mesh tile, which the caller owns. Empty with nothing to walk on.
std::span<unsigned char> BakeNavMeshTile(const NavMeshSettings& settings);

} // namespace Host
