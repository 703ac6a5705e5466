/*
 * Fixes the steps for creating blocks and leaves the choices to subclasses. The Create and path
 * methods can't be overridden; which location a level falls in, whether it is a bonus or boss
 * level and which ordinary block it gets are virtual calls that a subclass answers. Location
 * lookups go through the one list filled by DescribeLocations. Construct supplies the container,
 * the asset provider and the saved progress, held as plain pointers that this class does not own.
 */
#pragma once

#include <string>
#include <vector>

#include "services/ServicesFwd.h"
#include "world/levels/ILevelBlocksFactory.h"

namespace Karvel::Scripts::Data {
struct ProgressData;
}

namespace Karvel::Scripts::Game::World {

/// What the factories of both flows share: the list of locations, and turning a resource path into a block.
class LevelBlocksFactoryBase : public Host::Component, public ILevelBlocksFactory {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(Host::Container& container, IAssetsProvider& assetsProvider, ISaveLoadService& saveLoadService);

    // Dereferences the described field, so Describe must have run.
    const LocationSettings& PushBonusLocationSettings() const final { return *_pushBonusLocationSettings; }
    BuildingBlock& CreateStartBlock(const Host::Vec3& position, const Host::Quat& rotation, Host::Transform& parent,
                                    int levelNumber) final;
    BuildingBlock& CreateFinishBlock(const Host::Vec3& position, const Host::Quat& rotation, Host::Transform& parent,
                                     int levelNumber) final;
    BuildingBlock& CreateLevelBlock(const Host::Vec3& position, const Host::Quat& rotation, Host::Transform& parent,
                                    int levelNumber) final;
    std::string LevelBlockPath(int levelNumber) const final;
    const LocationSettings& GetNextLocationSettings(const LocationInfo& info) const final;
    const LocationSettings& GetFirstLocationSettings() const final { return Location(0); }

    std::string StartBlockPath(int levelNumber) const;
    std::string FinishBlockPath(int levelNumber) const;

    /// The blocks that a cohort of players would meet instead; empty for a level that has none.
    static std::string LevelPathForNinjaCohort(int levelNumber, const LocationInfo& info,
                                               const LocationSettings& settings);
    static std::string LevelPathForShortLoc2(int levelNumber);

protected:
    void DescribeLocations(Host::Fields& fields, std::string_view name);

    int SavedLevel() const;
    const std::vector<const LocationSettings*>& Locations() const { return _locations; }
    // Throws a Host::Fault for an index outside the list.
    const LocationSettings& Location(int index) const;
    const LocationSettings& LocationOf(int levelNumber) const;

private:
    /// The level block of a level that is no bonus level.
    virtual std::string OrdinaryBlockPath(int levelNumber) const = 0;

    // The new block is placed under the parent's object. A path that loads nothing throws a
    // Host::FatalError.
    BuildingBlock& CreateBlock(const std::string& path, const Host::Vec3& position, const Host::Quat& rotation,
                               Host::Transform& parent);

    const LocationSettings* _pushBonusLocationSettings = nullptr;
    std::vector<const LocationSettings*> _locations;
    Host::Container* _diContainer = nullptr;
    IAssetsProvider* _assetsProvider = nullptr;
    // Read-only here, and null until Construct, so SavedLevel needs that call first.
    const Data::ProgressData* _progressData = nullptr;
};

} // namespace Karvel::Scripts::Game::World
