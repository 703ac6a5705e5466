#pragma once

#include "host/tweens/Tween.h"
#include "world/enemies/EnemyType.h"
#include "world/enemies/IAttackable.h"

namespace Host {
struct Surface;
class Animator;
class Material;
class NavMeshAgent;
class Renderer;
class RigidBody;
} // namespace Host

namespace Karvel::Scripts::Game::World {

class Enemy;
class EnemyVision;
class ICollectiblesFactory;
class ILevelProgressionHolder;
class ISfxPlayer;
class RunningDoc;
class Shooter;

/// The part that every enemy shares: it counts hits, stops the enemy's behaviours, turns the body into a ragdoll,
/// drops coins and announces the death.
class Attackable final : public Host::Component, public IAttackable {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(ICollectiblesFactory& collectiblesFactory, ILevelProgressionHolder& levelProgressionHolder,
                   ISfxPlayer& sfxPlayer);

    EnemyType GetEnemyType() const { return _enemyType; }

    bool IsAlive() const override { return _isAlive; }
    bool CanBeAttacked() const override { return _canBeAttacked; }
    void SetCanBeAttacked(bool canBeAttacked) override { _canBeAttacked = canBeAttacked; }
    bool IsBoss() const override { return _isBoss; }
    Host::Transform& GetTransform() const override { return Component::GetTransform(); }

    void PrepareForAttack(int animationTrigger) override;
    void HandlePreAttack(float timeUntilAttack) override;
    void RestoreMaterialColors() override;
    void TurnOnRagdoll() override;
    Host::Transform& AddForceToRagdoll(const Host::Vec3& force, Host::ForceMode mode) override;
    void HandleAttack(bool spawnCoins, bool disable) override;

    /// Authoring aids, for a template whose ragdoll has changed: fill the ragdoll's lists with every collider, and
    /// every rigid body, under the ragdoll's parent. The game never calls them.
    void SerializeRagdollColliders();
    void SerializeRagdollRigidbodies();

private:
    void OnCreate() override;

    bool IsKillCountReached() const { return _timesAttacked >= _attackTimesToGetKill; }
    void StopBehaviours();
    void SetRagdollActive(bool active);
    /// Towards a colour, and towards the gloss and the rim light of a look that goes along with it.
    void Tint(Host::Renderer& renderer, const Host::Color& color, const Host::Surface& look, float duration);
    void SpawnCoins();

    int _attackTimesToGetKill = 1;
    bool _isBoss = false;
    EnemyType _enemyType = EnemyType::RunningDoc;
    Host::Ref<Host::NavMeshAgent> _navMeshAgent;
    Host::Ref<Enemy> _enemy;
    Host::Ref<Shooter> _enemyShooter;
    Host::Ref<EnemyVision> _enemyVision;
    Host::Ref<Host::Animator> _animator;
    Host::Int2 _minMaxCoinsToSpawn{4, 8};
    Host::Ref<RunningDoc> _runningDoc;
    std::vector<Host::Ref<Host::Renderer>> _renderers;
    std::vector<Host::Ref<Host::Collider>> _mainColliders;
    Host::Ref<Host::Transform> _ragdollParent;
    std::vector<Host::Ref<Host::Collider>> _ragdollColliders;
    std::vector<Host::Ref<Host::RigidBody>> _ragdollRigidbodies;
    std::vector<Host::Ref<Host::RigidBody>> _attachableRigidbodies;
    /// The gloss and the rim light of the black that fills the enemy before a slow attack. Black alone would leave a
    /// flat silhouette; these keep its shape.
    Host::Material* _filledLook = nullptr;

    ICollectiblesFactory* _collectiblesFactory = nullptr;
    ILevelProgressionHolder* _levelProgressionHolder = nullptr;
    ISfxPlayer* _sfxPlayer = nullptr;

    bool _isAlive = false;
    bool _canBeAttacked = true;
    int _timesAttacked = 0;
    Host::Tween _delayTween;
};

} // namespace Karvel::Scripts::Game::World
