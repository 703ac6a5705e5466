#pragma once

#include "world/levels/LocationInfo.h"

namespace Karvel::Scripts::Game::World {

/// Answers where the saved level sits. It may be asked before the level is built.
class ILocationInfoHolder {
public:
    virtual ~ILocationInfoHolder() = default;

    virtual LocationInfo GetCurrentLocationInfo() const = 0;
    /// With the flag set, a bonus level answers with the bonus run's settings instead of its location's.
    virtual const LocationSettings& GetCurrentLocationSettings(bool specificForPushBonusLevel) const = 0;
    virtual const LocationSettings& GetNextLocationSettings() const = 0;
    virtual bool IsBonusLevel() const = 0;
    virtual bool IsLevelBeforeBonus() const = 0;
    virtual bool IsBossLevel() const = 0;
};

} // namespace Karvel::Scripts::Game::World
