#pragma once

#include "core/CoreFwd.h"
#include "services/ServicesFwd.h"

// The creature's parts all point at one another. This declares them and what they hold from elsewhere, so that their
// headers need not include each other.

namespace Host {
class BoxCollider;
class Camera;
class CharacterController;
class Light;
class LineRenderer;
class Material;
class ParticleSystem;
class Renderer;
class RigidBody;
class SphereCollider;
class Sprite;
class TweenAnimation;
class VirtualCamera;
struct RaycastHit;
enum class HapticPreset;
} // namespace Host

namespace Karvel::Scripts::Data {
struct PlayerData;
struct ProgressData;
} // namespace Karvel::Scripts::Data

namespace Karvel::Scripts::Game::World {
class IAttackable;
class ILevelProgressionHolder;
class ILocationInfoHolder;
class ISfxPlayer;
class Ninja;
class VisionTarget;
} // namespace Karvel::Scripts::Game::World

namespace Karvel::Scripts::Game::Player {

class BodyHeightAdjuster;
class BoostBase;
class Creature;
class CreatureAttack;
class CreatureAttackBehaviour;
class CreatureBomb;
class CreatureDeath;
class CreatureMovement;
class CreatureSettings;
class CreatureSkinUpdater;
class CreatureSystems;
class FeverMode;
class FollowingCamera;
class Hand;
class Health;
class Leg;
class LegAnimationSetting;
class LegCollisionChecker;
class LegRenderer;
class MorphBehaviour;
class MorphObject;
class PusherObject;
class SkinSetting;
class Upgrade;
class WalkingFloorAdjuster;

} // namespace Karvel::Scripts::Game::Player
