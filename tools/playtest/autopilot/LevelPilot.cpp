/*
 * Turns the state of the scene into a joystick direction, deciding at short intervals and
 * repeating the last answer in between. A decision tries the bonus run, hiding and wriggling free
 * in that order, and only then floods the floor map from the player and picks a goal: a boss, a
 * coin, prey, a key or the exit. The goal methods query that flood, so they must run after it.
 * Time spent on a target or beside a boss is counted in decisions, while being stuck is judged by
 * the clock.
 */
#include "playtest/autopilot/LevelPilot.h"

#include <cmath>
#include <limits>

#include "creature/attacks/CreatureAttackBehaviour.h"
#include "creature/behaviours/MorphBehaviour.h"
#include "creature/body/Creature.h"
#include "creature/health/Health.h"
#include "host/physics/Physics.h"
#include "playtest/Failure.h"
#include "playtest/autopilot/Hazards.h"
#include "world/enemies/Attackable.h"
#include "world/finish/FinishDoorLock.h"
#include "world/finish/LevelEndTrigger.h"
#include "world/levels/ILocationInfoHolder.h"
#include "world/ninjas/Ninja.h"
#include "world/pickups/Coin.h"
#include "world/pickups/Key.h"
#include "world/vision/EnemyVision.h"

namespace Karvel::Playtest {
namespace {

namespace World = Scripts::Game::World;

/// About a person's reaction time.
constexpr float DecisionInterval = 0.15f;

// How far out of its way the pilot goes for a thing, and for how many seconds it tries.
constexpr float PreyCost = 12;
constexpr float PreyPatience = 5;
constexpr float CoinCost = 4;
constexpr float CoinPatience = 1.2f;

constexpr float HidingHealth = 30;
constexpr float HidingTime = 3;
constexpr float HidingCooldown = 8;

constexpr float StuckDistance = 0.6f;
constexpr float StuckTime = 2;
constexpr float WriggleTime = 0.5f;

/// The creature notices a boss only as it comes within reach, so it waits well outside of that.
constexpr float BossDistance = 7.5f;
constexpr float BossPatience = 2;

// On a bonus run the pilot keeps running and picks the lane, within the kerbs, that crosses the fewest beams ahead.
constexpr float LaneReach = 3.5f;
constexpr float LaneStep = 0.5f;
constexpr float LaneLookahead = 6;
/// How far on the run a change of lane is complete.
constexpr float LaneShiftDistance = 3;
/// A beam costs more than any change of lane.
constexpr float LaneShiftCost = 0.2f;
constexpr float RunAhead = 4;

// Throws rather than returning a default, since the map and the last resort of ChooseGoal both
// depend on this point.
Host::Vec3 Exit() {
    const auto* trigger = Host::Scenes::Find<World::LevelEndTrigger>();
    if (!trigger) {
        throw Failure("the level has no end");
    }
    return trigger->GetTransform().Position();
}

/// The active objects that carry a component which passes a test.
template <class Component, class Test>
void Gather(std::vector<Host::Object*>& objects, Test test) {
    for (Component* component : AllInLevel<Component>()) {
        if (component->GetObject().ActiveInHierarchy() && test(*component)) {
            objects.push_back(&component->GetObject());
        }
    }
}

Host::Vec2 Towards(const Host::Vec3& point) {
    const Host::Vec3 offset = point - PlayerPosition();
    return Host::Normalized(Host::Vec2(offset.x, offset.z));
}

} // namespace

// The map is built from _exit, so _exit must stay declared before _map in the class. The frame
// count seeds the random wriggles.
LevelPilot::LevelPilot(Style style)
    : _style(style),
      _creature(Service<Player::Creature>()),
      _lock(Host::Scenes::Find<World::FinishDoorLock>()),
      _exit(Exit()),
      _map(Host::Zero, _exit),
      _random(Host::Time::FrameCount()),
      _lastProgressTime(Host::Time::Now()) {}

std::optional<Host::Vec2> LevelPilot::Steer() {
    if (Host::Time::Now() >= _nextDecision) {
        // Set before Decide, which may push it further ahead in order to hold a hiding pause or a
        // wriggle for longer than one interval.
        _nextDecision = Host::Time::Now() + DecisionInterval;
        _steering = Decide();
    }
    return _steering;
}

std::optional<Host::Vec2> LevelPilot::Decide() {
    if (Service<World::ILocationInfoHolder>().IsBonusLevel()) {
        // Aiming at a point ahead keeps the run going during a change of lane: from x = 0 to lane
        // 2 the push is (2, 4), normalised to about (0.45, 0.89).
        return Towards({BonusLane(), 0, PlayerPosition().z + RunAhead});
    }
    if (ShouldHide()) {
        // The progress time is moved ahead as well, otherwise the pause would count as being stuck
        // as soon as it ends.
        _nextDecision = _lastProgressTime = Host::Time::Now() + HidingTime;
        return std::nullopt;
    }
    if (IsStuck()) {
        _nextDecision = Host::Time::Now() + WriggleTime;
        return Host::Normalized(_random.InsideUnitCircle());
    }

    // Everything below that asks the map for costs or steps relies on this flood. A null danger
    // leaves the Blind style with path length alone.
    _map.Flood(PlayerPosition(), IsInsideNinja() ? FloorMap::Gait::Walking : FloorMap::Gait::Climbing,
               _style == Style::Careful ? FloorMap::Danger(Hazards()) : nullptr);
    std::vector<Host::Object*> bosses;
    Gather<World::Attackable>(bosses, [](const World::Attackable& enemy) { return enemy.IsBoss(); });
    const std::optional<Host::Vec3> goal =
        bosses.empty() ? ChooseGoal() : FightBoss(*bosses[0]->Find<World::Attackable>());
    // Having no goal means waiting on purpose, so the stuck timer is restarted.
    if (!goal) {
        _lastProgressTime = Host::Time::Now();
        return std::nullopt;
    }
    return Towards(_map.NextStepTo(*goal));
}

float LevelPilot::BonusLane() const {
    const Hazards hazards;
    const Host::Vec3 at = PlayerPosition();
    float bestLane = 0;
    float bestCost = std::numeric_limits<float>::max();
    // With a reach of 3.5 and a step of 0.5 this is 7 lanes on each side, 15 with the middle one.
    // Looking 6 ahead in cells of 0.5 gives 13 samples per lane.
    const int lanesAside = static_cast<int>(std::lround(LaneReach / LaneStep));
    const int cellsAhead = static_cast<int>(std::lround(LaneLookahead / FloorMap::CellSize));
    for (int laneIndex = -lanesAside; laneIndex <= lanesAside; ++laneIndex) {
        const float lane = static_cast<float>(laneIndex) * LaneStep;
        float cost = std::abs(lane - at.x) * LaneShiftCost;
        for (int cell = 0; cell <= cellsAhead; ++cell) {
            const float ahead = static_cast<float>(cell) * FloorMap::CellSize;
            // The shift is gradual, so the samples follow the slanted way and not the lane itself:
            // 1.5 ahead, x is half way across.
            const float x = Host::Lerp(at.x, lane, ahead / LaneShiftDistance);
            cost += hazards({x, 0, at.z + ahead});
        }
        if (cost < bestCost) {
            bestCost = cost;
            bestLane = lane;
        }
    }
    return bestLane;
}

// Returns the boss's position to attack it, another goal, or nothing to wait where the player
// stands. It must run once per decision, because _besideBossFor grows by one interval per call.
std::optional<Host::Vec3> LevelPilot::FightBoss(World::Attackable& boss) {
    const Host::Vec3 position = Host::Flat(boss.GetTransform().Position());
    const float distance = Host::Distance(position, Host::Flat(PlayerPosition()));
    const bool isAttacking = _creature.GetCreatureAttackBehaviour().IsInAttack();
    // Leaving the boss's side or starting an attack resets the count. Fourteen decisions of 0.15
    // in a row, 2.1 seconds, exceed the patience of 2.
    _besideBossFor = distance < 2 && !isAttacking ? _besideBossFor + DecisionInterval : 0;
    // Once begun, the retreat lasts until the distance reaches 6.5. The flag has to remember it,
    // since the count drops to zero as soon as the player is 2 away.
    _isBackingOff = (_isBackingOff && distance < BossDistance - 1) || _besideBossFor > BossPatience;
    if (boss.CanBeAttacked() && !_isBackingOff) {
        // From farther off there is time for coins and prey; with none worth it, ChooseGoal leads
        // back to a boss.
        return distance > PreyCost ? ChooseGoal() : position;
    }

    // It cannot be hurt until it has lost sight of the creature and walked on.
    const auto& vision = *boss.GetObject().Find<World::EnemyVision>();
    const auto walls = Host::LayerMask::Of(Host::Layers::Named("Wall"));
    // A point must be out of reach, and also either a unit beyond the sight range or behind a
    // wall.
    const auto isSafe = [&](const Host::Vec3& point) {
        const float range = Host::Distance(point, position);
        return range > BossDistance && (range > vision.VisionRange() + 1 ||
                                        Host::Physics::Raycast(vision.GetEye(), point - position, range, walls));
    };
    // A player who is already safe stays put. Otherwise the cheapest safe place wins, and if none
    // can be reached the pilot waits too.
    return isSafe(Host::Flat(PlayerPosition())) ? std::nullopt : _map.Nearest(isSafe);
}

// Careful play tries coins, then prey, then what the level demands; Blind play goes straight to
// the last.
Host::Vec3 LevelPilot::ChooseGoal() {
    if (_style == Style::Careful) {
        std::vector<Host::Object*> coins;
        Gather<World::Coin>(coins, [](const World::Coin& coin) { return coin.IsArmed(); });
        std::vector<Host::Object*> prey;
        Gather<World::Attackable>(
            prey, [](const World::Attackable& enemy) { return enemy.CanBeAttacked() && !enemy.IsBoss(); });
        Gather<World::Ninja>(prey, [this](const World::Ninja& /*ninja*/) { return !IsInsideNinja(); });

        std::optional<Host::Vec3> goal =
            _creature.IsUnderVision() ? std::nullopt : Pursue(coins, CoinCost, CoinPatience);
        if (!goal) {
            goal = Pursue(prey, PreyCost, PreyPatience);
        }
        if (goal) {
            return *goal;
        }
    }
    std::vector<Host::Object*> musts;
    Gather<World::Attackable>(musts, [](const World::Attackable& enemy) { return enemy.IsBoss(); });
    Gather<World::Key>(musts, [this](const World::Key& key) { return _lock && _lock->IsLocked() && key.IsArmed(); });
    // Bosses were gathered first, so one comes before any key. Keys count only while a lock exists
    // and is locked, and the exit is what remains.
    return musts.empty() ? _exit : musts.front()->GetTransform().Position();
}

// Picks the cheapest reachable target under maxCost whose patience is not used up, and charges the
// time to that one alone. A coin is dropped after about eight decisions (1.2 / 0.15), and the next
// cheapest gets its turn.
std::optional<Host::Vec3> LevelPilot::Pursue(const std::vector<Host::Object*>& targets, float maxCost, float patience) {
    // What has been picked up may come out of the pool again as something new.
    std::erase_if(_pursuits, [](const Pursuit& old) { return !old.target || !old.target->ActiveInHierarchy(); });
    // Adding an entry may move the others, so the returned reference must be used at once and not
    // kept.
    const auto pursuitOf = [this](Host::Object* target) -> Pursuit& {
        const auto known = std::ranges::find(_pursuits, Host::Ref(target), &Pursuit::target);
        return known != _pursuits.end() ? *known : _pursuits.emplace_back(Pursuit{target});
    };

    Host::Object* best = nullptr;
    for (Host::Object* target : targets) {
        const std::optional<float> cost = _map.CostTo(target->GetTransform().Position());
        // Patience is checked last, so only targets within the cost get an entry. Lowering maxCost
        // makes each later candidate beat the best so far.
        if (cost && *cost < maxCost && pursuitOf(target).seconds < patience) {
            best = target;
            maxCost = *cost;
        }
    }
    if (!best) {
        return std::nullopt;
    }
    // Time spent in an attack does not count against the target.
    if (!_creature.GetCreatureAttackBehaviour().IsInAttack()) {
        pursuitOf(best).seconds += DecisionInterval;
    }
    return best->GetTransform().Position();
}

// This is more than a question: a yes starts the cooldown. Its 8 seconds include the 3 of hiding,
// which leaves at least 5 before the next.
bool LevelPilot::ShouldHide() {
    const bool isWorthIt = _style == Style::Careful && Host::Time::Now() >= _mayHideFrom && _creature.IsUnderVision() &&
                           _creature.GetHealth().CurrentHealth() < HidingHealth &&
                           _creature.GetMorphBehaviour().IsAvailable();
    if (isWorthIt) {
        _mayHideFrom = Host::Time::Now() + HidingCooldown;
    }
    return isWorthIt;
}

// Measures from the last anchor, which moves when the player gets more than 0.6 away, attacks or
// is found stuck. The last case gives a wriggle a fresh 2 seconds to work.
bool LevelPilot::IsStuck() {
    const bool hasMoved = Host::Distance(PlayerPosition(), _lastProgressAt) > StuckDistance ||
                          _creature.GetCreatureAttackBehaviour().IsInAttack();
    const bool isStuck = !hasMoved && Host::Time::Now() - _lastProgressTime > StuckTime;
    if (hasMoved || isStuck) {
        _lastProgressAt = PlayerPosition();
        _lastProgressTime = Host::Time::Now();
    }
    return isStuck;
}

// The creature's own object is also taken to be inactive when morphed, so that case is ruled out.
bool LevelPilot::IsInsideNinja() const {
    return !_creature.GetObject().ActiveSelf() && !_creature.GetMorphBehaviour().IsMorphed();
}

} // namespace Karvel::Playtest
