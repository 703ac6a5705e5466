/*
 * Sets the contract between the level builder and the classes that know the level list. The
 * builder asks for a path or a created block by level number, and chains blocks by passing the end
 * point of one as the position of the next. LocationInfo links the queries: it comes from
 * GetLocationInfo and goes back in to find settings.
 */
#pragma once

#include <string>

#include "host/Host.h"
#include "world/levels/LocationInfo.h"

namespace Karvel::Scripts::Game::World {

class BuildingBlock;

/// Decides by level number which location a level belongs to and which blocks make it up.
class ILevelBlocksFactory {
public:
    virtual ~ILevelBlocksFactory() = default;

    virtual const LocationSettings& PushBonusLocationSettings() const = 0;
    virtual BuildingBlock& CreateStartBlock(const Host::Vec3& position, const Host::Quat& rotation,
                                            Host::Transform& parent, int levelNumber) = 0;
    virtual BuildingBlock& CreateFinishBlock(const Host::Vec3& position, const Host::Quat& rotation,
                                             Host::Transform& parent, int levelNumber) = 0;
    virtual BuildingBlock& CreateLevelBlock(const Host::Vec3& position, const Host::Quat& rotation,
                                            Host::Transform& parent, int levelNumber) = 0;
    /// The resource path of what CreateLevelBlock creates.
    virtual std::string LevelBlockPath(int levelNumber) const = 0;
    virtual LocationInfo GetLocationInfo(int levelNumber) const = 0;
    virtual const LocationSettings& GetLocationSettings(const LocationInfo& info) const = 0;
    virtual const LocationSettings& GetNextLocationSettings(const LocationInfo& info) const = 0;
    virtual const LocationSettings& GetFirstLocationSettings() const = 0;
    // LevelBlocksFactory answers for the saved level, as no number is passed.
    virtual bool IsBonusLevel() const = 0;
    virtual bool IsBossLevel() const = 0;
};

} // namespace Karvel::Scripts::Game::World
