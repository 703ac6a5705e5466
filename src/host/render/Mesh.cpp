/*
 * Keeps a mesh's triangles and extent, either built from authored parts on first use or handed
 * over whole at run time. The const getters share one build step that fills mutable caches, and
 * releasing them clears its flag so that the next getter builds again.
 */
#include "host/render/Mesh.h"

#include "host/base/Fault.h"
#include "host/content/Fields.h"
#include "host/render/meshes/MeshPart.h"

namespace Host {

Mesh::Mesh() = default;
Mesh::~Mesh() = default;

void Mesh::Describe(Fields& fields) {
    fields.Required("parts", _parts);
}

void Mesh::SetData(MeshData data) {
    // Without parts the data counts as made at run time: ReleaseData spares it, since it could not
    // be rebuilt, and CoarseData returns the full triangles.
    _parts.clear();
    _data = std::move(data);
    _extent = _data.Measure();
    _isBuilt = true;
}

// Vertices past the given ones keep their places, and normals are not recomputed.
void Mesh::SetPositions(std::span<const Vec3> positions) {
    if (positions.size() > _data.vertices.size()) {
        throw Fault("a mesh is given more positions than it has vertices");
    }
    for (std::size_t i = 0; i < positions.size(); ++i) {
        _data.vertices[i].position = positions[i];
    }
    _extent = _data.Measure();
}

const MeshData& Mesh::Data() const {
    BuildOnce();
    return _data;
}

const MeshData& Mesh::CoarseData() const {
    BuildOnce();
    return _parts.empty() ? _data : _coarseData;
}

const Extent& Mesh::GetExtent() const {
    BuildOnce();
    return _extent;
}

void Mesh::ReleaseData() const {
    if (!_parts.empty()) {
        _data = {};
        _coarseData = {};
        _isBuilt = false;
    }
}

void Mesh::BuildOnce() const {
    if (!std::exchange(_isBuilt, true)) {
        _data = MeshPart::Build(_parts, {});
        _coarseData = MeshPart::Build(_parts, {.isCoarse = true});
        _extent = _data.Measure();
    }
}

} // namespace Host
