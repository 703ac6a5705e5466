/*
 * Changes the creature's material and limb width, the shadows, a particle system and an effects
 * object when a fever starts or ends. Each class does its work in ShowFever, which the base class
 * calls with true at the start and false at the end. The shadow changer also acts on destruction,
 * to make its materials receive shadows again.
 */
#include "creature/fever/FeverEffects.h"

#include "creature/body/Creature.h"
#include "creature/catalogues/CreatureSkinUpdater.h"
#include "creature/legs/Hand.h"
#include "creature/legs/LegRenderer.h"
#include "host/render/Light.h"
#include "host/render/Material.h"
#include "host/render/ParticleSystem.h"

namespace Karvel::Scripts::Game::Player {

namespace {
/// A smaller body swells along with its limbs.
constexpr float SmallSphereSize = 0.7f;
} // namespace

void FeverCreatureMaterialChanger::Describe(Host::Fields& fields) {
    fields.Required("skinUpdater", _skinUpdater);
    fields.Required("feverMaterial", _feverMaterial);
    fields.Optional("legsWidthMultiplier", _legsWidthMultiplier);
}

void FeverCreatureMaterialChanger::ShowFever(bool isFever) {
    const auto dress = [this, isFever](const Leg& limb) {
        // The width is reset here when the fever ends, but the material is left to the skin
        // updater below.
        limb.GetLegRenderer().SetWidthMultiplier(isFever ? _legsWidthMultiplier : 1);
        if (isFever) {
            limb.GetLegRenderer().ChangeMaterial(_feverMaterial);
        }
    };
    for (const auto& leg : GetCreature().Legs()) {
        dress(*leg);
    }
    dress(GetCreature().GetHand());

    Host::Transform& sphere = GetCreature().SphereModelTransform();
    const float size = GetCreature().CurrentSettings().SphereSize();
    if (!isFever) {
        _skinUpdater->EquipCurrentSkin();
        // Set from the settings rather than divided back, so the result does not depend on how
        // much the sphere had swollen.
        sphere.SetLocalScale(size);
        return;
    }
    sphere.GetObject().Find<Host::Renderer>()->SetSharedMaterial(_feverMaterial);
    // At a size and scale of 0.5 and a multiplier of 1.25 the sphere grows to 0.625; from 0.7 up
    // it keeps its scale.
    if (size < SmallSphereSize) {
        sphere.SetLocalScale(sphere.LocalScale() * _legsWidthMultiplier);
    }
}

void FeverModeShadowsChanger::Describe(Host::Fields& fields) {
    fields.Required("materials", _materials);
    fields.Required("light", _light);
    fields.Optional("turnOffShadows", _turnOffShadows);
}

void FeverModeShadowsChanger::ShowFever(bool isFever) {
    SetReceivingShadows(!isFever);
    // Without this flag the light is left alone, and only the listed materials stop receiving
    // shadows.
    if (_turnOffShadows) {
        _light->SetShadows(isFever ? Host::LightShadows::None : Host::LightShadows::Soft);
    }
}

void FeverModeShadowsChanger::SetReceivingShadows(bool isReceiving) {
    for (Host::Material* material : _materials) {
        // Property and keyword both mean "off", so receiving shadows writes 0 and clears the
        // keyword. They have to change together to agree.
        material->SetFloat(Host::ReceiveShadowsOffProperty, isReceiving ? 0 : 1);
        material->SetKeyword(Host::ReceiveShadowsOffKeyword, !isReceiving);
    }
}

void FeverModeWorldVfx::Describe(Host::Fields& fields) {
    fields.Required("ashesVfx", _ashesVfx);
}

void FeverModeWorldVfx::ShowFever(bool isFever) {
    if (isFever) {
        _ashesVfx->Play();
    } else {
        _ashesVfx->Stop();
    }
}

void FeverVfxToggler::Describe(Host::Fields& fields) {
    fields.Required("particlesParent", _particlesParent);
}

} // namespace Karvel::Scripts::Game::Player
