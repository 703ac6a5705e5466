/*
 * An attack passes through here in stages that the caller drives. PrepareForAttack counts it and,
 * on the last one needed, stops the enemy's behaviours; HandlePreAttack can add a timed tint that
 * ends in an event; TurnOnRagdoll hands the body to physics; HandleAttack pays out coins and
 * settles whether the enemy dies. The hit count links the first stage to the last, so a landed
 * attack that was never prepared doesn't bring the enemy closer to death.
 */
#include "world/enemies/Attackable.h"

#include "host/animation/Animator.h"
#include "host/navigation/NavMeshAgent.h"
#include "host/physics/Collider.h"
#include "host/physics/RigidBody.h"
#include "host/render/Material.h"
#include "host/render/Renderer.h"
#include "host/tweens/Tweens.h"
#include "world/audio/ISfxPlayer.h"
#include "world/enemies/guards/Enemy.h"
#include "world/enemies/runners/RunningDoc.h"
#include "world/enemies/shooters/Shooter.h"
#include "world/finish/ILevelProgressionHolder.h"
#include "world/pickups/Coin.h"
#include "world/pickups/ICollectiblesFactory.h"
#include "world/vision/EnemyVision.h"

namespace Karvel::Scripts::Game::World {

namespace {

constexpr float RagdollScale = 1.05f;
/// Lifts the bones clear of the floor as they take over.
constexpr float RagdollLift = 0.4f;
constexpr float HitVolume = 0.4f;
constexpr float RestoreColorDuration = 0.5f;

} // namespace

void Attackable::Describe(Host::Fields& fields) {
    fields.Optional("attackTimesToGetKill", _attackTimesToGetKill);
    fields.Optional("isBoss", _isBoss);
    fields.Optional("enemyType", _enemyType);
    fields.Optional("navMeshAgent", _navMeshAgent);
    fields.Optional("enemy", _enemy);
    fields.Optional("enemyShooter", _enemyShooter);
    fields.Optional("enemyVision", _enemyVision);
    fields.Required("animator", _animator);
    fields.Optional("minMaxCoinsToSpawn", _minMaxCoinsToSpawn);
    fields.Optional("runningDoc", _runningDoc);
    fields.Required("renderers", _renderers);
    fields.Required("mainColliders", _mainColliders);
    fields.Optional("ragdollParent", _ragdollParent);
    fields.Required("ragdollColliders", _ragdollColliders);
    fields.Required("ragdollRigidbodies", _ragdollRigidbodies);
    fields.Required("attachableRigidbodies", _attachableRigidbodies);
    fields.Required("filledLook", _filledLook);
}

void Attackable::Construct(ICollectiblesFactory& collectiblesFactory, ILevelProgressionHolder& levelProgressionHolder,
                           ISfxPlayer& sfxPlayer) {
    _collectiblesFactory = &collectiblesFactory;
    _levelProgressionHolder = &levelProgressionHolder;
    _sfxPlayer = &sfxPlayer;
}

void Attackable::OnCreate() {
    if (_ragdollParent) {
        // The factor multiplies the authored scale instead of replacing it, so a parent scaled to
        // 2 ends at 2.1.
        _ragdollParent->SetLocalScale(_ragdollParent->LocalScale() * RagdollScale);
    }
    _isAlive = true;
    _levelProgressionHolder->AddAttackable(*this);
    // The bones start kinematic and with their colliders off, so they follow the animation until
    // TurnOnRagdoll.
    SetRagdollActive(false);
}

void Attackable::PrepareForAttack(int animationTrigger) {
    // Nothing in this class sets the flag back by itself. An enemy that survives the attack stays
    // barred until someone calls SetCanBeAttacked(true).
    _canBeAttacked = false;
    AttackStarted.Raise(*this);
    if (animationTrigger != NoAnimation) {
        _animator->SetTrigger(animationTrigger);
    }
    // The count goes up before the test, so the killing attack already finds the behaviours
    // stopped. With three attacks needed, the first two calls leave them running and the third
    // stops them.
    ++_timesAttacked;
    if (IsKillCountReached()) {
        StopBehaviours();
    }
}

// Each part is optional because kinds of enemy differ in what they carry, so every reference is
// tested on its own.
void Attackable::StopBehaviours() {
    if (_runningDoc) {
        _runningDoc->StopBehaviour();
    }
    if (_enemy) {
        _enemy->SetEnabled(false);
    }
    if (_enemyVision) {
        _enemyVision->SetWatching(false);
    }
    if (_enemyShooter) {
        _enemyShooter->SetEnabled(false);
    }
    if (_navMeshAgent) {
        _navMeshAgent->SetEnabled(false);
    }
}

void Attackable::HandlePreAttack(float timeUntilAttack) {
    for (const auto& renderer : _renderers) {
        Tint(*renderer, Host::Black, _filledLook->GetSurface(), timeUntilAttack);
    }
    // The event comes from a timer of the same length as the tint, not from the tint's completion,
    // so it is raised once however many renderers there are.
    _delayTween.Replace(Host::Tweens::After(this, timeUntilAttack, [this] { AttackEnded.Raise(*this); }));
}

void Attackable::RestoreMaterialColors() {
    for (const auto& renderer : _renderers) {
        // Tint changes only the renderer's own material, so the shared one still holds the
        // authored gloss and rim light to return to. The main colour goes back to white, and a
        // renderer without a shared material gets a default surface.
        const Host::Material* own = renderer->SharedMaterial();
        Tint(*renderer, Host::White, own ? own->GetSurface() : Host::Surface{}, RestoreColorDuration);
    }
}

void Attackable::Tint(Host::Renderer& renderer, const Host::Color& color, const Host::Surface& look, float duration) {
    // Three tweens of equal length run side by side on this one material, for the main colour, the
    // gloss and the rim light.
    Host::Material& material = renderer.OwnMaterial();
    Host::Tweens::To(this, material, &Host::Material::MainColor, &Host::Material::SetMainColor, color, duration);
    Host::Tweens::To(
        this, material, [](const Host::Material& tinted) { return tinted.GetSurface().gloss; },
        [](Host::Material& tinted, float gloss) { tinted.SetFloat(Host::GlossProperty, gloss); }, look.gloss, duration);
    Host::Tweens::To(
        this, material, [](const Host::Material& tinted) { return tinted.GetColor(Host::RimColorProperty); },
        [](Host::Material& tinted, const Host::Color& rim) { tinted.SetColor(Host::RimColorProperty, rim); }, look.rim,
        duration);
}

void Attackable::TurnOnRagdoll() {
    // The animator and the agent would go on moving the body against the physics, and the main
    // colliders would overlap the bones, so all of them go off before the ragdoll wakes.
    for (const auto& collider : _mainColliders) {
        collider->SetEnabled(false);
    }
    _animator->SetEnabled(false);
    if (_navMeshAgent) {
        _navMeshAgent->SetEnabled(false);
    }
    // The lift precedes the switch to physics, so the bodies are already raised when they stop
    // being kinematic.
    GetTransform().SetPosition(GetTransform().Position() + Host::Up * RagdollLift);
    SetRagdollActive(true);
    _sfxPlayer->Play(AudioClipType::AttackableHit, HitVolume);
}

void Attackable::SetRagdollActive(bool active) {
    for (const auto& collider : _ragdollColliders) {
        collider->SetEnabled(active);
    }
    for (const auto& body : _ragdollRigidbodies) {
        // A kinematic body ignores forces, so AddForceToRagdoll has an effect only after the
        // ragdoll has been turned on.
        body->SetKinematic(!active);
    }
}

void Attackable::SerializeRagdollColliders() {
    // Clearing first lets the list be rebuilt repeatedly without duplicates. A ragdoll parent must
    // be set, as it is used here without a test.
    _ragdollColliders.clear();
    for (Host::Collider* collider : _ragdollParent->GetObject().FindAllInChildren<Host::Collider>()) {
        _ragdollColliders.emplace_back(collider);
    }
}

void Attackable::SerializeRagdollRigidbodies() {
    _ragdollRigidbodies.clear();
    for (Host::RigidBody* body : _ragdollParent->GetObject().FindAllInChildren<Host::RigidBody>()) {
        _ragdollRigidbodies.emplace_back(body);
    }
}

Host::Transform& Attackable::AddForceToRagdoll(const Host::Vec3& force, Host::ForceMode mode) {
    // The push and the returned transform belong to the same random body, so a caller can follow
    // or attach to the part that was pushed. The list must hold at least one body.
    Host::RigidBody& body = *Host::Random::Pick(_attachableRigidbodies);
    body.AddForce(force, mode);
    return body.GetTransform();
}

void Attackable::HandleAttack(bool spawnCoins, bool disable) {
    // Coins are paid for each landed attack that asks for them, even one that the enemy survives.
    if (spawnCoins) {
        SpawnCoins();
    }
    if (!IsKillCountReached()) {
        return;
    }
    _isAlive = false;
    // Listeners hear of the death while the object is still active, since it is switched off only
    // at the end.
    Die.Raise(*this);
    if (_enemy) {
        _enemy->Kill();
    }
    if (disable) {
        GetObject().SetActive(false);
    }
}

void Attackable::SpawnCoins() {
    // Coins go under the enemy's parent rather than the enemy, so they don't vanish with it when
    // HandleAttack deactivates it.
    Host::Object* parent = GetObject().Parent();
    if (!parent) {
        Host::Log::Error("An enemy that is a scene's root drops its coins at the root of the active scene");
        parent = &Host::Scenes::Active().Root();
    }
    for (int left = Host::Random::Range(_minMaxCoinsToSpawn.x, _minMaxCoinsToSpawn.y); left > 0; --left) {
        _collectiblesFactory->CreateCoin(GetTransform().Position(), Host::Identity, parent->GetTransform())
            .PlaySpawnAnimation();
    }
}

} // namespace Karvel::Scripts::Game::World
