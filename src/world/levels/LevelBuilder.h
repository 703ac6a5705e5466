#pragma once

#include <string>

#include "host/Host.h"
#include "services/ServicesFwd.h"
#include "world/levels/ILevelBuilder.h"
#include "world/levels/ILocationInfoHolder.h"

namespace Karvel::Scripts::Data {
struct ProgressData;
}

namespace Karvel::Scripts::Game::World {

class ILevelBlocksFactory;
class LocationColorsUpdater;

/// Assembles the level from the blocks that the scene's factory chooses, and tells where that level sits.
class LevelBuilder final : public Host::Component, public ILevelBuilder, public ILocationInfoHolder {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(ISaveLoadService& saveLoadService, ILevelBlocksFactory& levelBlocksFactory);

    void BuildLevel() override;
    /// The resource path of the level block that was built.
    const std::string& LevelBlockPath() const { return _levelBlockPath; }

    LocationInfo GetCurrentLocationInfo() const override;
    const LocationSettings& GetCurrentLocationSettings(bool specificForPushBonusLevel) const override;
    const LocationSettings& GetNextLocationSettings() const override;
    bool IsBonusLevel() const override;
    bool IsLevelBeforeBonus() const override;
    bool IsBossLevel() const override;

private:
    Host::Ref<LocationColorsUpdater> _locationColorsUpdater;
    ILevelBlocksFactory* _levelBlocksFactory = nullptr;
    const Data::ProgressData* _progressData = nullptr;
    mutable const LocationSettings* _currentLocationSettings = nullptr;
    std::string _levelBlockPath;
};

} // namespace Karvel::Scripts::Game::World
