#pragma once

#include <cstdint>

#include "host/scene/Component.h"

namespace Host {

/// Sets the anchored positions of its children: rows from left to right and downwards, centred on the anchors.
class GridLayout final : public Component {
public:
    /// Fields: step, columns, packed.
    void Describe(Fields& fields) override;

private:
    void OnLoaded() override { Arrange(); }
    void OnLateUpdate() override;

    void Arrange();
    bool HasPlace(const Object& child) const { return !_packed || child.ActiveSelf(); }
    std::uint64_t Occupancy() const;

    Vec2 _step;
    int _columns = 0;
    bool _packed = false;
    std::uint64_t _arrangedOccupancy = 0;
};

} // namespace Host
