#pragma once

#include "host/Host.h"

namespace Host {
class Camera;
class Material;
} // namespace Host

namespace Karvel::Scripts::Game::World {

class LocationSettings;

/// Paints the materials that all levels share, and the sky, in a location's colours.
class LocationColorsUpdater final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

    void InitializeColors(const LocationSettings& settings);

private:
    void OnDestroy() override;

    Host::Ref<Host::Camera> _camera;
    Host::Material* _wallMaterial = nullptr;
    Host::Material* _wallTopMaterial = nullptr;
    Host::Material* _wallMiddleMaterial = nullptr;
    Host::Material* _backBuildingsMaterial = nullptr;
    Host::Material* _corridorMaterial = nullptr;
    Host::Material* _visionConeMaterial = nullptr;
};

} // namespace Karvel::Scripts::Game::World
