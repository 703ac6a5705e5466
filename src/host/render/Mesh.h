#pragma once

#include <span>
#include <vector>

#include "host/content/Asset.h"
#include "host/render/MeshData.h"

namespace Host {

struct MeshPart;

/// A model: authored as a list of coloured primitives, or made at run time by a component that keeps it as a member.
class Mesh final : public Asset {
public:
    Mesh();
    ~Mesh() override;

    void Describe(Fields& fields) override;

    void SetData(MeshData data);
    /// Moves the first vertices, without allocating.
    void SetPositions(std::span<const Vec3> positions);

    /// Authored parts are turned into triangles when these are first asked for.
    const MeshData& Data() const;
    const Extent& GetExtent() const;

private:
    void Measure() const;

    mutable std::vector<MeshPart> _parts;
    mutable MeshData _data;
    mutable Extent _extent;
};

} // namespace Host
