#include "ui/progress/PushBonusDistanceRecord.h"

#include <fmt/format.h>

#include "data/PersistentData.h"
#include "host/widgets/Text.h"
#include "services/saving/ISaveLoadService.h"
#include "world/finish/ILevelProgressionHolder.h"

namespace Karvel::Scripts::UI {
namespace {

constexpr float MetresToFinish = 100;

std::string DistanceLabel(float fraction) {
    return fmt::format("{}m", Host::RoundToInt(fraction * MetresToFinish));
}

} // namespace

void PushBonusDistanceRecord::Describe(Host::Fields& fields) {
    fields.Required("currentDistanceText", _currentDistanceText);
    fields.Required("bestDistanceText", _bestDistanceText);
}

void PushBonusDistanceRecord::Construct(ISaveLoadService& saveLoadService,
                                        Game::World::ILevelProgressionHolder& levelProgressionHolder) {
    _pushBonusData = &saveLoadService.PersistentData().PushBonusData;
    _levelProgressionHolder = &levelProgressionHolder;
}

float PushBonusDistanceRecord::CalculateCurrentDistance() const {
    return Host::Clamp01(_levelProgressionHolder->LevelDistanceProgress());
}

void PushBonusDistanceRecord::OnEnable() {
    const float distance = CalculateCurrentDistance();
    _pushBonusData->DistanceRecord = std::max(_pushBonusData->DistanceRecord, distance);
    _currentDistanceText->SetText(DistanceLabel(distance));
    _bestDistanceText->SetText(DistanceLabel(_pushBonusData->DistanceRecord));
}

} // namespace Karvel::Scripts::UI
