/*
 * Draws a mesh through its object's matrix and tracks whether it has been merged as static
 * scenery. Once marked as merged it watches its transform; a move, a changed look or being
 * disabled then clears both the merged and the static flag, so it no longer qualifies for merging.
 */
#include "host/render/MeshRenderer.h"

#include "host/Host.h"
#include "host/render/Stage.h"
#include "host/render/meshes/GeometryWriter.h"

namespace Host {

void MeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    const Mesh* mesh = nullptr;
    fields.Optional("mesh", mesh);
    _mesh = mesh;
    fields.Optional("tint", _tint);
    fields.Optional("static", _static);
}

void MeshRenderer::SetMesh(const Mesh* mesh) {
    _mesh = mesh;
    OnLookChanged();
}

Extent MeshRenderer::WorldExtent() const {
    return _mesh ? _mesh->GetExtent().Transformed(GetTransform().LocalToWorld()) : Extent{};
}

void MeshRenderer::Write(GeometryWriter& writer) const {
    writer.Stamp(_mesh->Data(), GetTransform().LocalToWorld(), _tint);
}

void MeshRenderer::WriteShadow(GeometryWriter& writer) const {
    writer.StampOutline(_mesh->CoarseData(), GetTransform().LocalToWorld());
}

bool MeshRenderer::CanBeMerged() const {
    return _static && _mesh && CurrentMaterial().GetSurface().blend == Blend::Opaque;
}

void MeshRenderer::MarkMerged() {
    _isMerged = true;
    // The flag keeps the watcher from being added twice and tells OnDisable whether there is one
    // to remove.
    if (!std::exchange(_isWatching, true)) {
        GetTransform().AddWatcher(*this);
    }
}

void MeshRenderer::OnEnable() {
    Renderer::OnEnable();
    if (_static) {
        // A renderer that has dropped out of the merge is no longer static, so enabling it again
        // leaves the version alone.
        ++PerRun<Stage>().sceneryVersion;
    }
}

void MeshRenderer::OnDisable() {
    Renderer::OnDisable();
    OnLookChanged();
    if (std::exchange(_isWatching, false)) {
        GetTransform().RemoveWatcher(*this);
    }
}

void MeshRenderer::OnLookChanged() {
    // Changes before the merge cost nothing; only a merged renderer gives up being static.
    if (std::exchange(_isMerged, false)) {
        _static = false;
    }
}

void MeshRenderer::OnTransformChanged() {
    OnLookChanged();
}

} // namespace Host
