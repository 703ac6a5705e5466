#pragma once

#include "host/Host.h"

namespace Host {
class Material;
} // namespace Host

namespace Karvel::Scripts::Game::World {

class VisionCone;

/// Colours a cone by whether its enemy has something in sight.
class VisionConeMaterialUpdater final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

private:
    void OnStart() override;

    void ShowTarget();
    void ShowNoTarget();

    Host::Material* _noTargetMaterial = nullptr;
    Host::Material* _targetMaterial = nullptr;
    Host::Ref<VisionCone> _visionCone;
};

} // namespace Karvel::Scripts::Game::World
