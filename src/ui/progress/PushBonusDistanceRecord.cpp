/*
 * Turns the way covered in a bonus level into metre labels and a lasting best. Each enable
 * measures once, raises the record if beaten and writes both texts; FollowSpawns must have heard
 * of creature and door by then, or the distance counts as 0.
 */
#include "ui/progress/PushBonusDistanceRecord.h"

#include <fmt/format.h>

#include "data/PersistentData.h"
#include "host/widgets/Text.h"
#include "services/saving/ISaveLoadService.h"

namespace Karvel::Scripts::UI {
namespace {

constexpr float MetresToFinish = 100;

std::string DistanceLabel(float fraction) {
    // A fraction of 0.456 becomes "46m".
    return fmt::format("{}m", Host::RoundToInt(fraction * MetresToFinish));
}

} // namespace

void PushBonusDistanceRecord::Describe(Host::Fields& fields) {
    fields.Required("currentDistanceText", _currentDistanceText);
    fields.Required("bestDistanceText", _bestDistanceText);
}

void PushBonusDistanceRecord::Construct(ISaveLoadService& saveLoadService, IGameMediator& gameMediator) {
    _saveLoadService = &saveLoadService;
    _gameMediator = &gameMediator;
    _pushBonusData = &saveLoadService.PersistentData().PushBonusData;
    FollowSpawns(*this, gameMediator);
}

float PushBonusDistanceRecord::CalculateCurrentDistance() const {
    // Progress is not clamped: a creature behind its start would give a negative value.
    return IsMeasured() ? Host::Clamp01(Progress()) : 0;
}

void PushBonusDistanceRecord::OnEnable() {
    const float distance = CalculateCurrentDistance();
    // The record is kept as a fraction and updated before the labels, so a new best shows in both.
    _pushBonusData->DistanceRecord = std::max(_pushBonusData->DistanceRecord, distance);
    _currentDistanceText->SetText(DistanceLabel(distance));
    _bestDistanceText->SetText(DistanceLabel(_pushBonusData->DistanceRecord));
}

} // namespace Karvel::Scripts::UI
