/*
 * Holds the layer names and the masks of the layers they meet, both indexed by layer number.
 */
#pragma once

#include <string_view>
#include <vector>

#include "host/content/Node.h"
#include "host/scene/Layers.h"

namespace Host {

/// content/layers.yaml, as PerRun<LayerTable>().
struct LayerTable {
    LayerTable();

    Node file;
    std::vector<std::string_view> names;
    std::vector<LayerMask> meeting;
};

} // namespace Host
