#pragma once

#include <vector>

#include "host/Host.h"

namespace Host {
class Material;
}

// Tools for whoever makes content. The game itself calls none of them.
namespace GameCore::Scripts::Utilities {

class ChildrenMassMultiplier final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

    /// Multiplies the mass of every active rigid body at or below the parent.
    void MultiplyMass();

private:
    Host::Ref<Host::Object> _parent;
    float _multiplier = 1;
};

class MaterialChanger final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

    /// Swaps the materials of every mesh renderer at or below this object, pair by pair: a later pair sees what an
    /// earlier one has put in.
    void ChangeMaterial();

private:
    std::vector<Host::Material*> _fromMaterials;
    std::vector<Host::Material*> _toMaterials;
};

/// Saves a numbered picture of the screen whenever the key P goes down.
class ScreenshotManager final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

private:
    void OnUpdate() override;

    int _count = 0;
};

} // namespace GameCore::Scripts::Utilities
