#pragma once

#include <array>
#include <vector>

#include "creature/Declarations.h"
#include "host/Host.h"

namespace Karvel::Scripts::Game::Player {

/// The creature's automatic fighting: it picks an enemy within reach, picks an attack to suit, and runs it.
class CreatureAttackBehaviour final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(IInputService& inputService) { _inputService = &inputService; }

    bool IsInAttack() const { return _isInAttack; }
    float AttackColliderRadius() const;
    /// For when the creature leaves the scene, since nobody is then reported as leaving its reach.
    void ForgetEnemies() { _attackablesInside.clear(); }

    Host::Event<CreatureAttack&> Attacking;
    Host::Event<> FinishedAttack;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnTriggerEnter(Host::Collider& other) override;
    void OnTriggerExit(Host::Collider& other) override;

    void UpdateRadius();
    bool IsAimedAt(const World::IAttackable& attackable) const;
    bool IsInSight(const World::IAttackable& attackable) const;
    CreatureAttack& ChooseByPosition(const World::IAttackable& attackable) const;
    /// Lets equipment, newly unlocked attacks and locks have their say.
    CreatureAttack& ApplySavedState(CreatureAttack& choice) const;
    void Attack(World::IAttackable& attackable, CreatureAttack& attack);
    void FinishAttack();

    Host::Ref<Creature> _creature;
    Host::Ref<Host::SphereCollider> _attackTrigger;
    Host::LayerMask _ignoreLayers;
    CreatureAttack* _decimateAttack = nullptr;
    CreatureAttack* _throwAttack = nullptr;
    CreatureAttack* _bumpAttack = nullptr;
    CreatureAttack* _bombAttack = nullptr;
    CreatureAttack* _electrocuteAttack = nullptr;
    Upgrade* _attackRangeUpgrade = nullptr;
    bool _useEquipableAttacks = false;

    IInputService* _inputService = nullptr;
    std::array<CreatureAttack*, 5> _allAttacks{};
    std::vector<Host::Ref<World::IAttackable>> _attackablesInside;
    bool _isInAttack = false;
};

} // namespace Karvel::Scripts::Game::Player
