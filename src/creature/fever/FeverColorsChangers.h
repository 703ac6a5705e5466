#pragma once

#include <vector>

#include "creature/fever/FeverVisual.h"
#include "host/render/Material.h"
#include "host/tweens/Tween.h"

namespace Karvel::Scripts::Game::Player {

/// Recolours shared materials during fever. They outlive the level, so it also puts them back when it is destroyed.
class FeverColorsChanger : public FeverVisual {
protected:
    /// Takes the colour as it is now for the normal one.
    void Track(Host::Material& material, Host::ColorProperty property, const Host::Color& feverColor);
    void ShowFever(bool isFever) override;

private:
    struct TrackedColor {
        Host::Material* material;
        Host::ColorProperty property;
        Host::Color normal;
        Host::Color fever;
        Host::Tween tween{};
    };

    void OnDestroy() override;

    std::vector<TrackedColor> _colors;
};

/// The sky, and the buildings that fade into it.
class FeverBackColorsChanger final : public FeverColorsChanger {
public:
    void Describe(Host::Fields& fields) override;

private:
    void OnStart() override;
    void ShowFever(bool isFever) override;

    Host::Ref<Host::Camera> _camera;
    Host::Material* _buildingsMaterial = nullptr;
    Host::Color _toBackColor;
    Host::Color _toBuildingsColor;

    Host::Color _fromBackColor;
    Host::Tween _cameraTween;
};

/// The walls and their two stripes.
class FeverWallsColorsChanger final : public FeverColorsChanger {
public:
    void Describe(Host::Fields& fields) override;

private:
    void OnStart() override;

    Host::Color _wallFeverColor;
    Host::Color _wallTopLineFeverColor;
    Host::Color _wallMiddleLineFeverColor;
    std::vector<Host::Material*> _wallMaterials;
    std::vector<Host::Material*> _wallTopLineMaterials;
    std::vector<Host::Material*> _wallMiddleLineMaterials;
};

} // namespace Karvel::Scripts::Game::Player
