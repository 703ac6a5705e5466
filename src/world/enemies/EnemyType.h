#pragma once

namespace Karvel::Scripts::Game::World {

/// The kinds of enemy that a location has templates for.
enum class EnemyType { RunningDoc, StaticShooter, GoldRunningDoc, PatrollingEnemy };

} // namespace Karvel::Scripts::Game::World
