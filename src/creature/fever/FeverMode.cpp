/*
 * Turns kills into a charge from 0 to 1 and runs a timed fever when it is full. OnAttackableDied
 * works out the new charge and SetCurrentProgress stores it, both here and in the saved record, or
 * starts the fever. Construct must run before OnCreate, which subscribes to kills and reads the
 * saved charge.
 */
#include "creature/fever/FeverMode.h"

#include "creature/body/Creature.h"
#include "creature/body/CreatureMovement.h"
#include "creature/catalogues/Upgrade.h"
#include "data/PersistentData.h"
#include "host/tweens/Tweens.h"
#include "services/saving/ISaveLoadService.h"
#include "world/finish/ILevelProgressionHolder.h"

namespace Karvel::Scripts::Game::Player {

void FeverMode::Describe(Host::Fields& fields) {
    fields.Required("creature", _creature);
    fields.Optional("feverSpeedMultiplier", _feverSpeedMultiplier);
    fields.Optional("progressPerKill", _progressPerKill);
    fields.Optional("feverDuration", _feverDuration);
    fields.Required("feverChargingUpgrade", _feverChargingUpgrade);
    fields.Optional("distancePercentageToIgnore", _distancePercentageToIgnore);
    fields.Optional("attackablesLeftToIgnore", _attackablesLeftToIgnore);
}

void FeverMode::Construct(ISaveLoadService& saveLoadService, World::ILevelProgressionHolder& levelProgressionHolder) {
    _playerData = &saveLoadService.PersistentData().PlayerData;
    _levelProgressionHolder = &levelProgressionHolder;
}

void FeverMode::OnCreate() {
    _levelProgressionHolder->AttackableDied.Add(this, &FeverMode::OnAttackableDied);
    // Goes through the setter so that listeners already subscribed hear of the restored charge.
    SetCurrentProgress(_playerData->FeverProgress);
}

void FeverMode::TurnOff() {
    _isTurnedOn = false;
    TurnedOff.Raise();
}

void FeverMode::TurnOn() {
    _isTurnedOn = true;
    TurnedOn.Raise();
}

void FeverMode::OnAttackableDied() {
    // With 0.05 per kill and an upgrade value of 2, a charge of 0.85 becomes 0.95, and the next
    // kill would fill the bar.
    const float progress = _currentProgress + _progressPerKill * _feverChargingUpgrade->CurrentValue();
    // A fever at the very end of a level would be wasted.
    if (progress >= 1 && (_levelProgressionHolder->LevelDistanceProgress() >= _distancePercentageToIgnore ||
                          _levelProgressionHolder->AttackablesCountInLevel() <= _attackablesLeftToIgnore)) {
        // The kill is dropped whole: a charge of 0.95 stays 0.95, in the record too.
        return;
    }
    SetCurrentProgress(progress);
}

void FeverMode::SetCurrentProgress(float progress) {
    // Kills during a fever do not charge the next one.
    if (_isActivated || !_isTurnedOn) {
        return;
    }
    // Any surplus is lost: 1.05 is stored as 0, not 0.05. The record therefore holds an empty bar
    // while the fever runs.
    _currentProgress = progress < 1 ? progress : 0;
    _playerData->FeverProgress = _currentProgress;
    if (progress < 1) {
        FeverProgressChanged.Raise(progress);
    } else {
        StartFever();
    }
}

void FeverMode::StartFever() {
    FeverStart.Raise(_feverDuration);
    _isActivated = true;
    _creature->GetCreatureMovement().SetFeverSpeedMultiplier(_feverSpeedMultiplier);
    Host::Tweens::After(this, _feverDuration, [this] { EndFever(); });
}

void FeverMode::EndFever() {
    _creature->GetCreatureMovement().SetFeverSpeedMultiplier(1);
    _isActivated = false;
    // Raised last, so listeners find the fever multiplier back at 1 and IsActivated false.
    FeverEnd.Raise();
}

} // namespace Karvel::Scripts::Game::Player
