#pragma once

#include "host/Host.h"
#include "host/tweens/Tween.h"
#include "services/ServicesFwd.h"

namespace Karvel::Scripts::UI {
class IUIManager;
} // namespace Karvel::Scripts::UI

namespace Karvel::Scripts::Game::World {

class Attackable;
class BossShootBehaviour;
class EnemyVision;
class RotateInPlaceBehaviour;
class VisionTarget;
enum class SeenDistance;

/// Ties a boss's parts together: it looks round, shoots at what it sees, moves on after each attack on it, and wins
/// the level for the player when it dies.
class BossEnemy final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(IGameMediator& gameMediator, UI::IUIManager& uiManager);

    /// Raised after each finished attack on the boss.
    Host::Event<BossEnemy&> Attacked;

    int TimesAttacked() const { return _timesAttacked; }
    int TotalLives() const { return _lives; }

private:
    void OnCreate() override;
    void OnStart() override;

    void HandleTargetSeen(VisionTarget& target, SeenDistance distance);
    void HandleTargetLost(VisionTarget& target);
    void HandleAttackEnded();
    void HandleDeath();
    void SetFighting(bool isFighting);

    Host::Ref<EnemyVision> _enemyVision;
    Host::Ref<RotateInPlaceBehaviour> _rotateInPlaceBehaviour;
    Host::Ref<BossShootBehaviour> _shootBehaviour;
    Host::Ref<Attackable> _attackable;
    int _lives = 3;
    IGameMediator* _gameMediator = nullptr;
    UI::IUIManager* _uiManager = nullptr;
    /// The level's end, half a second after the death.
    Host::Tween _delayTween;
    int _timesAttacked = 0;
};

} // namespace Karvel::Scripts::Game::World
