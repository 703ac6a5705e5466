#pragma once

#include <vector>

#include "creature/fever/FeverVisual.h"

namespace Karvel::Scripts::Game::Player {

/// Dresses the creature in the fever material, with thicker limbs.
class FeverCreatureMaterialChanger final : public FeverVisual {
public:
    void Describe(Host::Fields& fields) override;

private:
    void ShowFever(bool isFever) override;

    Host::Ref<CreatureSkinUpdater> _skinUpdater;
    Host::Material* _feverMaterial = nullptr;
    float _legsWidthMultiplier = 1.25f;
};

/// Takes the shadows away.
class FeverModeShadowsChanger final : public FeverVisual {
public:
    void Describe(Host::Fields& fields) override;

private:
    void OnDestroy() override { SetReceivingShadows(true); }
    void ShowFever(bool isFever) override;

    void SetReceivingShadows(bool isReceiving);

    std::vector<Host::Material*> _materials;
    Host::Ref<Host::Light> _light;
    bool _turnOffShadows = true;
};

/// Fills the air with embers.
class FeverModeWorldVfx final : public FeverVisual {
public:
    void Describe(Host::Fields& fields) override;

private:
    void ShowFever(bool isFever) override;

    Host::Ref<Host::ParticleSystem> _ashesVfx;
};

/// Shows a group of effects on the creature.
class FeverVfxToggler final : public FeverVisual {
public:
    void Describe(Host::Fields& fields) override;

private:
    void ShowFever(bool isFever) override { _particlesParent->SetActive(isFever); }

    Host::Ref<Host::Object> _particlesParent;
};

} // namespace Karvel::Scripts::Game::Player
