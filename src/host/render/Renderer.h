#pragma once

#include <memory>

#include "host/render/Material.h"
#include "host/render/MeshData.h"
#include "host/scene/Component.h"

namespace Host {

class GeometryWriter;
class Sprite;

/// Whatever is drawn in the world. It shows while it is enabled and active.
class Renderer : public Component {
public:
    void Describe(Fields& fields) override;

    /// Null stands for the plain lit material.
    Material* SharedMaterial() const { return _sharedMaterial; }
    /// Also takes over from the renderer's own material, if it has one.
    void SetSharedMaterial(Material* material);

    /// A copy of the shared material that only this renderer uses, made at the first call. It ends with the renderer.
    Material& OwnMaterial();
    /// The own material if there is one, else the shared one.
    const Material& CurrentMaterial() const;

    bool CastsShadows() const { return _castShadows; }
    void SetCastShadows(bool castShadows);
    bool ReceivesShadows() const { return _receiveShadows; }
    void SetReceiveShadows(bool receiveShadows);

    /// Transparent things are drawn by rising order, and from far to near within one.
    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int order) { _sortOrder = order; }

    /// Where in the world it draws; empty while it has nothing to show.
    virtual Extent WorldExtent() const = 0;
    /// Gives this frame's triangles, in world space.
    virtual void Write(GeometryWriter& writer) const = 0;
    /// Gives the triangles that cast its shadow.
    virtual void WriteShadow(GeometryWriter& writer) const { Write(writer); }
    virtual Surface GetSurface() const;
    /// The picture that its texture coordinates refer to, if any.
    virtual const Sprite* GetSprite() const { return nullptr; }
    /// True while it is drawn as part of the merged scenery.
    virtual bool IsMerged() const { return false; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Stage;

    /// The material or the shadow settings are other ones now.
    virtual void OnLookChanged() {}

    Material* _sharedMaterial = nullptr;
    std::unique_ptr<Material> _ownMaterial;
    bool _usesOwnMaterial = false;
    bool _castShadows = true;
    bool _receiveShadows = true;
    int _sortOrder = 0;
    /// Its place in the stage's list.
    std::size_t _slot = 0;
};

} // namespace Host
