/*
 * Connects the boss's parts through events. Seeing a target swaps looking round for shooting, and
 * losing it swaps back. An attack on the boss suspends turning, shooting and watching together;
 * its end resumes them, sends the boss on and raises Attacked. Death cuts all these links and ends
 * the level after a short delay.
 */
#include "world/bosses/BossEnemy.h"

#include "flow/IGameMediator.h"
#include "host/tweens/Tweens.h"
#include "ui/hud/BossLifeUI.h"
#include "ui/screens/GameplayScreen.h"
#include "ui/screens/IUIManager.h"
#include "world/bosses/BossShootBehaviour.h"
#include "world/bosses/RotateInPlaceBehaviour.h"
#include "world/enemies/Attackable.h"
#include "world/vision/EnemyVision.h"

namespace Karvel::Scripts::Game::World {

namespace {

constexpr float LevelEndDelay = 0.5f;

} // namespace

void BossEnemy::Describe(Host::Fields& fields) {
    fields.Required("enemyVision", _enemyVision);
    fields.Required("rotateInPlaceBehaviour", _rotateInPlaceBehaviour);
    fields.Required("shootBehaviour", _shootBehaviour);
    fields.Required("attackable", _attackable);
    fields.Optional("lives", _lives);
}

void BossEnemy::Construct(IGameMediator& gameMediator, UI::IUIManager& uiManager) {
    _gameMediator = &gameMediator;
    _uiManager = &uiManager;
}

void BossEnemy::OnCreate() {
    _enemyVision->InitializeWithoutValues();
    _attackable->AttackStarted.Add(this, [this] { SetFighting(false); });
    _attackable->AttackEnded.Add(this, &BossEnemy::HandleAttackEnded);
    _attackable->Die.Add(this, &BossEnemy::HandleDeath);
}

void BossEnemy::OnStart() {
    // The gameplay screen may be absent, and the boss then runs without a life display.
    if (const auto* screen = _uiManager->GetScreen<UI::GameplayScreen>()) {
        screen->BossLifeUI().Initialize(*this);
    }
    _enemyVision->onSeeTarget.Add(this, &BossEnemy::HandleTargetSeen);
    _enemyVision->onLostTarget.Add(this, &BossEnemy::HandleTargetLost);
}

void BossEnemy::HandleTargetSeen(VisionTarget& target, SeenDistance distance) {
    // The turning behaviour writes the body's rotation on each of its updates, so it is disabled
    // while the boss has a target to shoot at.
    _rotateInPlaceBehaviour->SetEnabled(false);
    _shootBehaviour->TargetDetected(target, distance);
}

void BossEnemy::HandleTargetLost(VisionTarget& target) {
    _shootBehaviour->TargetLost(target);
    _rotateInPlaceBehaviour->SetEnabled(true);
}

void BossEnemy::HandleAttackEnded() {
    // Shooting is switched back on too. Routines run on while a component is disabled, so a boss that lost the
    // creature and found it again would otherwise be firing with its shooting off, and switching it off at the next
    // attack would not stop it.
    SetFighting(true);
    _rotateInPlaceBehaviour->MoveToNextPositionPoint();
    // The count goes up before the event is raised, so listeners that read TimesAttacked find the
    // finished attack already included.
    ++_timesAttacked;
    Attacked.Raise(*this);
}

void BossEnemy::SetFighting(bool isFighting) {
    _rotateInPlaceBehaviour->SetEnabled(isFighting);
    _shootBehaviour->SetEnabled(isFighting);
    // Watching stops and resumes along with the other two, so that sight does not go on starting
    // new shooting while the boss is under attack.
    _enemyVision->SetWatching(isFighting);
}

void BossEnemy::HandleDeath() {
    // The links go first: an AttackEnded raised after the death would otherwise set the boss
    // fighting and walking again during the delay before the level ends.
    _attackable->AttackStarted.RemoveAll(this);
    _attackable->AttackEnded.RemoveAll(this);
    _attackable->Die.RemoveAll(this);
    _enemyVision->onSeeTarget.RemoveAll(this);
    _enemyVision->onLostTarget.RemoveAll(this);
    _delayTween.Replace(Host::Tweens::After(this, LevelEndDelay, [this] { _gameMediator->LevelEndReached(); }));
}

} // namespace Karvel::Scripts::Game::World
