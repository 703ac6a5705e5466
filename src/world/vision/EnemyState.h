#pragma once

namespace Karvel::Scripts::Game::World {

/// What a guard is doing. Its vision decides, its mover acts.
enum class EnemyState { None = 0, Patrol = 2, Alert = 5, Chase = 10, Confused = 15, Wait = 20 };

/// How a guard follows its path: to and fro, round and round, or with its eyes only.
enum class EnemyPatrolType { Rewind = 0, Loop = 2, FacingOnly = 5 };

} // namespace Karvel::Scripts::Game::World
