/*
 * Paints the spot and the beam of a camera in one shared colour and keeps its own body turned to
 * the spot. The vision's enter event switches both renderers to the alert colour, and its exit
 * event switches them back to the idle one.
 */
#include "world/enemies/cameras/AlertCameraVisual.h"

#include "host/render/SpriteRenderer.h"
#include "world/enemies/cameras/CameraVision.h"
#include "world/levels/ILocationInfoHolder.h"
#include "world/levels/LocationSettings.h"

namespace Karvel::Scripts::Game::World {

void AlertCameraVisual::Describe(Host::Fields& fields) {
    fields.Required("cameraVision", _cameraVision);
    fields.Required("visionAreaRenderer", _visionAreaRenderer);
    fields.Required("cameraVisionConeRenderer", _cameraVisionConeRenderer);
    fields.Optional("alertColor", _alertColor);
}

void AlertCameraVisual::OnCreate() {
    ShowIdleColor();
    _cameraVision->EnemyEnteredVision.Add(this, [this] { ShowColor(_alertColor); });
    _cameraVision->EnemyExitedVision.Add(this, &AlertCameraVisual::ShowIdleColor);
}

void AlertCameraVisual::OnLateUpdate() {
    GetTransform().LookAt(_cameraVision->GetTransform().Position());
}

// The idle colour is read from the current location's settings on each call, not stored. OnCreate
// already calls this, so Construct must have set the holder by then.
void AlertCameraVisual::ShowIdleColor() {
    ShowColor(_locationInfoHolder->GetCurrentLocationSettings(false).VisionConeColor());
}

void AlertCameraVisual::ShowColor(const Host::Color& color) {
    _visionAreaRenderer->SetColor(color);
    _cameraVisionConeRenderer->SetColor(color);
}

} // namespace Karvel::Scripts::Game::World
