/*
 * Holds what renderers have in common: the choice between a shared and an own material, the shadow
 * flags, and a place in the run's Stage from OnEnable to OnDisable. The flag _usesOwnMaterial
 * decides what CurrentMaterial gives, and GetSurface builds on that.
 */
#include "host/render/Renderer.h"

#include "host/Host.h"
#include "host/render/Stage.h"

namespace Host {

void Renderer::Describe(Fields& fields) {
    fields.Optional("material", _sharedMaterial);
    fields.Optional("castShadows", _castShadows);
    fields.Optional("receiveShadows", _receiveShadows);
    fields.Optional("sortOrder", _sortOrder);
}

void Renderer::SetSharedMaterial(Material* material) {
    _sharedMaterial = material;
    // The own material stays allocated, so references from OwnMaterial remain valid; the next call
    // there copies the new shared one into it.
    _usesOwnMaterial = false;
    OnLookChanged();
}

Material& Renderer::OwnMaterial() {
    if (!_ownMaterial) {
        _ownMaterial = std::make_unique<Material>();
    }
    if (!_usesOwnMaterial) {
        // Must come before the flag is set, or CurrentMaterial would give the own material and it
        // would be copied onto itself.
        _ownMaterial->CopyFrom(CurrentMaterial());
        _usesOwnMaterial = true;
        OnLookChanged();
    }
    return *_ownMaterial;
}

const Material& Renderer::CurrentMaterial() const {
    if (_usesOwnMaterial) {
        return *_ownMaterial;
    }
    return _sharedMaterial ? *_sharedMaterial : PerRun<Stage>().plainMaterial;
}

void Renderer::SetCastShadows(bool castShadows) {
    _castShadows = castShadows;
    OnLookChanged();
}

void Renderer::SetReceiveShadows(bool receiveShadows) {
    _receiveShadows = receiveShadows;
    OnLookChanged();
}

Surface Renderer::GetSurface() const {
    Surface surface = CurrentMaterial().GetSurface();
    // Both must agree: a true flag here does not give shadows to a material that refuses them.
    surface.receivesShadows &= _receiveShadows;
    return surface;
}

void Renderer::OnEnable() {
    PerRun<Stage>().Add(*this);
}

void Renderer::OnDisable() {
    PerRun<Stage>().Remove(*this);
}

} // namespace Host
