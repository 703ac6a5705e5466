#pragma once

#include "host/render/Mesh.h"
#include "host/render/Renderer.h"

namespace Host {

/// Draws a mesh at its object. Static ones are merged once; one that moves or changes after all simply stops being so.
class MeshRenderer final : public Renderer, private ITransformWatcher {
public:
    void Describe(Fields& fields) override;

    const Mesh* GetMesh() const { return _mesh.Get(); }
    void SetMesh(const Mesh* mesh);

    Extent WorldExtent() const override;
    void Write(GeometryWriter& writer) const override;
    void WriteShadow(GeometryWriter& writer) const override;

    bool IsMerged() const override { return _isMerged; }

private:
    friend class Scenery;

    bool CanBeMerged() const;
    /// From now on any change makes it an ordinary renderer.
    void MarkMerged();

    void OnEnable() override;
    void OnDisable() override;
    void OnLookChanged() override;
    void OnTransformChanged() override;

    Ref<const Mesh> _mesh;
    Color _tint = White;
    bool _static = false;
    bool _isMerged = false;
    bool _isWatching = false;
};

} // namespace Host
