#pragma once

#include "creature/Declarations.h"
#include "host/Host.h"

namespace Karvel::Scripts::Game::Player {

/// Kills fill a bar; a full bar gives a few seconds of speed and invulnerability.
class FeverMode final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(ISaveLoadService& saveLoadService, World::ILevelProgressionHolder& levelProgressionHolder);

    float CurrentProgress() const { return _currentProgress; }
    bool IsActivated() const { return _isActivated; }

    /// Freezes the bar. A running fever goes on to its end.
    void TurnOff();
    void TurnOn();

    /// With the fever's duration.
    Host::Event<float> FeverStart;
    Host::Event<float> FeverProgressChanged;
    Host::Event<> FeverEnd;
    Host::Event<> TurnedOff;
    Host::Event<> TurnedOn;

private:
    void OnCreate() override;

    void OnAttackableDied();
    void SetCurrentProgress(float progress);
    void StartFever();
    void EndFever();

    Host::Ref<Creature> _creature;
    float _feverSpeedMultiplier = 1.65f;
    float _progressPerKill = 0.05f;
    float _feverDuration = 7;
    const Upgrade* _feverChargingUpgrade = nullptr;
    float _distancePercentageToIgnore = 0.9f;
    int _attackablesLeftToIgnore = 3;

    Data::PlayerData* _playerData = nullptr;
    World::ILevelProgressionHolder* _levelProgressionHolder = nullptr;
    float _currentProgress = 0;
    bool _isActivated = false;
    bool _isTurnedOn = true;
};

} // namespace Karvel::Scripts::Game::Player
