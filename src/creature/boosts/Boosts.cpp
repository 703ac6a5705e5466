/*
 * Expresses the boosts as multipliers handed to the creature's movement or health. Starting a
 * boost passes its own value and ending it passes the neutral 1, so the boosts keep no record of
 * what was set before.
 */
#include "creature/boosts/Boosts.h"

#include "creature/body/Creature.h"
#include "creature/body/CreatureMovement.h"
#include "creature/health/Health.h"

namespace Karvel::Scripts::Game::Player {

// The base call reads the shared duration field, which would otherwise keep its default.
void SpeedBoost::Describe(Host::Fields& fields) {
    BoostBase::Describe(fields);
    fields.Optional("speedMultiplier", _speedMultiplier);
}

// The plain multiplier is passed, not a product, so a restart passes 1.5 again rather than 2.25.
void SpeedBoost::ActivateBoost(Creature& creature) {
    creature.GetCreatureMovement().SetBoostSpeedMultiplier(_speedMultiplier);
}

void SpeedBoost::DeactivateBoost(Creature& creature) {
    creature.GetCreatureMovement().SetBoostSpeedMultiplier(1);
}

void ArmorBoost::Describe(Host::Fields& fields) {
    BoostBase::Describe(fields);
    fields.Optional("damageMultiplier", _damageMultiplier);
}

void ArmorBoost::ActivateBoost(Creature& creature) {
    creature.GetHealth().SetBoostDamageMultiplier(_damageMultiplier);
}

void ArmorBoost::DeactivateBoost(Creature& creature) {
    creature.GetHealth().SetBoostDamageMultiplier(1);
}

void HugeSizeBoost::ActivateBoost(Creature& creature) {
    creature.GetHealth().TopUpHp();
    creature.GetHealth().SetBoostDamageMultiplier(0);
}

void HugeSizeBoost::DeactivateBoost(Creature& creature) {
    creature.GetHealth().SetBoostDamageMultiplier(1);
}

} // namespace Karvel::Scripts::Game::Player
