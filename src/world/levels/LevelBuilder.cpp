/*
 * Lays three blocks in a row under its own transform and answers questions about the saved level
 * for other code. Decisions are passed on to the factory, and where a level number is needed it is
 * read from the saved progress at the time of the call. The exception is the location's settings,
 * which are looked up once and then kept.
 */
#include "world/levels/LevelBuilder.h"

#include "services/saving/ISaveLoadService.h"
#include "world/levels/BuildingBlock.h"
#include "world/levels/ILevelBlocksFactory.h"
#include "world/levels/LocationColorsUpdater.h"
#include "world/levels/LocationSettings.h"

namespace Karvel::Scripts::Game::World {

void LevelBuilder::Describe(Host::Fields& fields) {
    fields.Required("locationColorsUpdater", _locationColorsUpdater);
}

void LevelBuilder::Construct(ISaveLoadService& saveLoadService, ILevelBlocksFactory& levelBlocksFactory) {
    _progressData = &saveLoadService.PersistentData().ProgressData;
    _levelBlocksFactory = &levelBlocksFactory;
}

void LevelBuilder::BuildLevel() {
    const int level = _progressData->Level;
    _locationColorsUpdater->InitializeColors(GetCurrentLocationSettings(true));
    _levelBlockPath = _levelBlocksFactory->LevelBlockPath(level);

    Host::Transform& parent = GetTransform();
    // The order matters: the middle block needs the end point of the created start block, and the
    // finish block that of the middle one.
    const BuildingBlock& start = _levelBlocksFactory->CreateStartBlock(Host::Zero, Host::Identity, parent, level);
    const BuildingBlock& middle =
        _levelBlocksFactory->CreateLevelBlock(start.EndPointPosition(), Host::Identity, parent, level);
    _levelBlocksFactory->CreateFinishBlock(middle.EndPointPosition(), Host::Identity, parent, level);
}

LocationInfo LevelBuilder::GetCurrentLocationInfo() const {
    return _levelBlocksFactory->GetLocationInfo(_progressData->Level);
}

const LocationSettings& LevelBuilder::GetCurrentLocationSettings(bool specificForPushBonusLevel) const {
    if (specificForPushBonusLevel && IsBonusLevel()) {
        return _levelBlocksFactory->PushBonusLocationSettings();
    }
    // Filled on first use and not renewed, so the answer stays the same if the saved level moves
    // on afterwards. The bonus settings above bypass it.
    if (!_currentLocationSettings) {
        _currentLocationSettings = &_levelBlocksFactory->GetLocationSettings(GetCurrentLocationInfo());
    }
    return *_currentLocationSettings;
}

const LocationSettings& LevelBuilder::GetNextLocationSettings() const {
    return _levelBlocksFactory->GetNextLocationSettings(GetCurrentLocationInfo());
}

bool LevelBuilder::IsBonusLevel() const {
    return _levelBlocksFactory->IsBonusLevel();
}

bool LevelBuilder::IsLevelBeforeBonus() const {
    const LocationInfo info = GetCurrentLocationInfo();
    // With a bonus level number of 5 this holds for the fourth level of the location.
    return _levelBlocksFactory->GetLocationSettings(info).BonusLevelNumber() - 1 == info.LevelNumberInLocation();
}

bool LevelBuilder::IsBossLevel() const {
    return _levelBlocksFactory->IsBossLevel();
}

} // namespace Karvel::Scripts::Game::World
