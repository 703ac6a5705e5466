#pragma once

#include <cstdint>
#include <string_view>

namespace Host {

/// One of the layers that content/layers.yaml lists; the first is the default.
struct Layer {
    int index = 0;

    bool operator==(const Layer&) const = default;
};

/// A set of layers.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(Layer layer) { return {1u << layer.index}; }

    constexpr bool Has(Layer layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr LayerMask operator~() const { return {~bits}; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    bool operator==(const LayerMask&) const = default;
};

namespace Layers {

/// For tools and tests: components get their layers from their fields. An unknown name is fatal.
Layer Named(std::string_view name);

/// The layers whose colliders touch or trigger those of this one.
LayerMask Meeting(Layer layer);

} // namespace Layers
} // namespace Host
