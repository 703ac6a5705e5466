#pragma once

#include "app/SceneInstaller.h"

namespace Karvel::Scripts::Infrastructure {

/// What the composition points of both gameplay scenes bind. All of it lives for one level.
class LevelInstaller : public SceneInstaller {
public:
    void Describe(Host::Fields& fields) override;

protected:
    void BindCreatedServices(Host::Container& container) override;

private:
    static void BindInputService(Host::Container& container);
};

/// The live flow's composition point.
class GameplayInstaller final : public LevelInstaller {
public:
    void Describe(Host::Fields& fields) override;

private:
    void BindCreatedServices(Host::Container& container) override;
};

/// The alternative flow's composition point.
class NewGameplayInstaller final : public LevelInstaller {
public:
    void Describe(Host::Fields& fields) override;

private:
    void BindCreatedServices(Host::Container& container) override;
};

} // namespace Karvel::Scripts::Infrastructure
