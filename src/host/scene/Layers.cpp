/*
 * Reads the layers in file order, gives each its position as number, and builds the masks of who
 * meets whom; the lookups then work on that table.
 */
#include "host/scene/Layers.h"

#include <algorithm>

#include <fmt/format.h>

#include "host/base/Fault.h"
#include "host/content/Library.h"
#include "host/content/Value.h"
#include "host/engine/PerRun.h"
#include "host/scene/LayerTable.h"

namespace Host {

LayerTable::LayerTable() : file(PerRun<Library>().RequireFile("layers.yaml")) {
    const auto rows = Value(file, {}, "layers").AsMap();
    // A layer's number is its bit in a 32-bit mask, so 31 is the highest.
    if (rows.empty() || rows.size() > 32) {
        file.Fail("there must be from 1 to 32 layers");
    }
    for (const Node::Entry& row : rows) {
        names.emplace_back(row.key);
    }
    meeting.resize(rows.size());
    for (std::size_t layer = 0; layer < rows.size(); ++layer) {
        const Value others(rows[layer].value, {}, names[layer]);
        for (const Node& name : others.AsList()) {
            const std::size_t other = others.Inner(name).AsChoice(names);
            // Both sides are set, so one mention is enough: if layer 0 lists layer 2, meeting[0]
            // gains 4 and meeting[2] gains 1.
            meeting[layer].bits |= 1u << other;
            meeting[other].bits |= 1u << layer;
        }
    }
}

Layer Layers::Named(std::string_view name) {
    const auto& names = PerRun<LayerTable>().names;
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) {
        throw FatalError(fmt::format("layers.yaml has no layer '{}'", name));
    }
    return {static_cast<int>(found - names.begin())};
}

LayerMask Layers::Meeting(Layer layer) {
    return PerRun<LayerTable>().meeting[static_cast<std::size_t>(layer.index)];
}

} // namespace Host
