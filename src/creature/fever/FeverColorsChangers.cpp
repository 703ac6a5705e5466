/*
 * Fades material colours and the camera background to their fever values and back. Subclasses
 * register materials through Track when they start, and ShowFever then gives each tracked colour
 * its own tween. Track reads the normal colour from the material, so it has to run before a fade
 * has touched that material.
 */
#include "creature/fever/FeverColorsChangers.h"

#include "host/render/Camera.h"
#include "host/tweens/Tweens.h"

namespace Karvel::Scripts::Game::Player {

namespace {
constexpr float FadeDuration = 0.5f;
}

void FeverColorsChanger::Track(Host::Material& material, Host::ColorProperty property, const Host::Color& feverColor) {
    _colors.push_back({&material, property, material.GetColor(property), feverColor});
}

void FeverColorsChanger::ShowFever(bool isFever) {
    for (TrackedColor& color : _colors) {
        // Copied to a local so that the lambdas hold the property by value; the tween uses them
        // after this pass of the loop is over.
        const Host::ColorProperty property = color.property;
        const auto get = [property](const Host::Material& material) { return material.GetColor(property); };
        const auto set = [property](Host::Material& material, const Host::Color& to) {
            material.SetColor(property, to);
        };
        color.tween.Replace(
            Host::Tweens::To(this, *color.material, get, set, isFever ? color.fever : color.normal, FadeDuration));
    }
}

// Sets the normal colours at once, since a fade owned by this component could not outlast it.
void FeverColorsChanger::OnDestroy() {
    for (const TrackedColor& color : _colors) {
        color.material->SetColor(color.property, color.normal);
    }
}

void FeverBackColorsChanger::Describe(Host::Fields& fields) {
    fields.Required("camera", _camera);
    fields.Required("buildingsMaterial", _buildingsMaterial);
    fields.Required("toBackColor", _toBackColor);
    fields.Required("toBuildingsColor", _toBuildingsColor);
}

void FeverBackColorsChanger::OnStart() {
    // The normal sky colour comes from the buildings' fog, not from the camera. Fog and background
    // thus share one colour at both ends of the fade.
    _fromBackColor = _buildingsMaterial->GetColor(Host::VerticalFogColorProperty);
    Track(*_buildingsMaterial, Host::VerticalFogColorProperty, _toBackColor);
    Track(*_buildingsMaterial, Host::BaseColorProperty, _toBuildingsColor);
}

// The base class fades only tracked materials, so the camera needs a tween of its own. It uses the
// same duration to keep the sky in step with the fog.
void FeverBackColorsChanger::ShowFever(bool isFever) {
    FeverColorsChanger::ShowFever(isFever);
    _cameraTween.Replace(Host::Tweens::To(this, *_camera, &Host::Camera::BackgroundColor,
                                          &Host::Camera::SetBackgroundColor, isFever ? _toBackColor : _fromBackColor,
                                          FadeDuration));
}

void FeverWallsColorsChanger::Describe(Host::Fields& fields) {
    fields.Required("wallFeverColor", _wallFeverColor);
    fields.Optional("wallTopLineFeverColor", _wallTopLineFeverColor);
    fields.Optional("wallMiddleLineFeverColor", _wallMiddleLineFeverColor);
    fields.Required("wallMaterials", _wallMaterials);
    fields.Optional("wallTopLineMaterials", _wallTopLineMaterials);
    fields.Optional("wallMiddleLineMaterials", _wallMiddleLineMaterials);
}

void FeverWallsColorsChanger::OnStart() {
    // An empty list tracks nothing, so walls without stripes need no special case.
    const auto trackAll = [this](const std::vector<Host::Material*>& materials, const Host::Color& feverColor) {
        for (Host::Material* material : materials) {
            Track(*material, Host::BaseColorProperty, feverColor);
        }
    };
    trackAll(_wallMaterials, _wallFeverColor);
    trackAll(_wallTopLineMaterials, _wallTopLineFeverColor);
    trackAll(_wallMiddleLineMaterials, _wallMiddleLineFeverColor);
}

} // namespace Karvel::Scripts::Game::Player
