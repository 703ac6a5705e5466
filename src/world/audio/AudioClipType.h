/*
 * Lists the kinds of sound effect, which serve as keys to the authored clips; gun shots and button
 * clicks get special treatment on playing.
 */
#pragma once

namespace Karvel::Scripts::Game::World {

enum class AudioClipType {
    ButtonClick,
    CollectFinish,
    CreatureStep,
    CreatureEnterBody,
    BreakAfterDecimate,
    CreatureMorph,
    LaserElectroHit,
    CreatureElectroHit,
    WindowBreak,
    CreatureThrow,
    CreatureBump,
    CreatureExplode,
    GunShot,
    CreatureDamaged,
    AttackableHit,
    DecorHit,
};

} // namespace Karvel::Scripts::Game::World
