/*
 * Writes a location's colours into shared materials and the camera's background, and resets the
 * materials on destruction. InitializeColors and OnDestroy work on the same six materials, so one
 * that is added to the first has to be added to the second too, or it keeps its tint. The pointers
 * come from Describe, which must run before both.
 */
#include "world/levels/LocationColorsUpdater.h"

#include "host/render/Camera.h"
#include "host/render/Material.h"
#include "world/levels/LocationSettings.h"

namespace Karvel::Scripts::Game::World {

void LocationColorsUpdater::Describe(Host::Fields& fields) {
    fields.Required("camera", _camera);
    fields.Required("wallMaterial", _wallMaterial);
    fields.Required("wallTopMaterial", _wallTopMaterial);
    fields.Required("wallMiddleMaterial", _wallMiddleMaterial);
    fields.Required("backBuildingsMaterial", _backBuildingsMaterial);
    fields.Required("corridorMaterial", _corridorMaterial);
    fields.Required("visionConeMaterial", _visionConeMaterial);
}

void LocationColorsUpdater::InitializeColors(const LocationSettings& settings) {
    _wallMaterial->SetMainColor(settings.WallColor());
    _wallTopMaterial->SetMainColor(settings.WallTopColor());
    _wallMiddleMaterial->SetMainColor(settings.WallMiddleColor());
    _camera->SetBackgroundColor(settings.BackgroundColor());
    // The same colour as the camera's background, so fog and sky match.
    _backBuildingsMaterial->SetColor(Host::VerticalFogColorProperty, settings.BackgroundColor());
    _backBuildingsMaterial->SetMainColor(settings.BackBuildingsColor());
    _corridorMaterial->SetMainColor(settings.CorridorColor());
    _visionConeMaterial->SetMainColor(settings.VisionConeColor());
}

void LocationColorsUpdater::OnDestroy() {
    // The materials outlive the scene, and would keep its colours.
    for (Host::Material* material : {_wallMaterial, _wallTopMaterial, _wallMiddleMaterial, _backBuildingsMaterial,
                                     _corridorMaterial, _visionConeMaterial}) {
        material->SetMainColor(Host::White);
    }
    // The fog colour is a property apart from the main colour, so the loop above does not reach
    // it.
    _backBuildingsMaterial->SetColor(Host::VerticalFogColorProperty, Host::White);
}

} // namespace Karvel::Scripts::Game::World
