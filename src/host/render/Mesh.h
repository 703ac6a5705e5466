#pragma once

#include <span>
#include <vector>

#include "host/content/Asset.h"
#include "host/render/MeshData.h"

namespace Host {

class MeshPart;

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
    /// The same shape with fewer triangles, which is enough for its shadow.
    const MeshData& CoarseData() const;
    const Extent& GetExtent() const;
    /// Frees the triangles of an authored mesh until they are asked for again.
    void ReleaseData() const;

private:
    friend class MeshPart;

    void BuildOnce() const;

    std::vector<MeshPart> _parts;
    mutable bool _isBuilt = false;
    mutable MeshData _data;
    mutable MeshData _coarseData;
    mutable Extent _extent;
};

} // namespace Host
