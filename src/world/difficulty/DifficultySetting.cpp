/*
 * Reads the difficulty tuning from its asset. A table row has to give all its values, while the
 * setting itself may leave out any of its fields and keep the defaults from its declaration.
 */
#include "world/difficulty/DifficultySetting.h"

namespace Karvel::Scripts::Game::World {

void DamageIncreaseUntilLevel::Describe(Host::Fields& fields) {
    fields.Required("level", Level);
    fields.Required("damageIncrease", DamageIncrease);
}

void DamageClampUntilLevel::Describe(Host::Fields& fields) {
    fields.Required("level", Level);
    fields.Required("maxValue", MaxValue);
}

void VisionSizeAfterLevel::Describe(Host::Fields& fields) {
    fields.Required("level", Level);
    fields.Required("minMaxAngleMultiplier", MinMaxAngleMultiplier);
    // The x value is the lower bound and y the upper.
    fields.Required("minMaxAngleClamp", MinMaxAngleClamp);
    fields.Required("minMaxRangeMultiplier", MinMaxRangeMultiplier);
}

void DifficultySetting::Describe(Host::Fields& fields) {
    fields.Optional("shouldModifyDamageMultiplier", _shouldModifyDamageMultiplier);
    fields.Optional("defaultDamageIncrease", _defaultDamageIncrease);
    fields.Optional("defaultDamageClamp", _defaultDamageClamp);
    fields.Optional("decreaseDamageMultiplier", _decreaseDamageMultiplier);
    // An empty or absent table is valid: the default increase then applies at each level that
    // adapts.
    fields.Optional("damageIncreasesUntilLevel", _damageIncreasesUntilLevel);
    fields.Optional("damageClampsUntilLevel", _damageClampsUntilLevel);
    // Rows are searched from the top for a level below the saved one, so this table runs from high
    // levels to low, the opposite way to the two above.
    fields.Optional("visionSizesAfterLevel", _visionSizesAfterLevel);
}

} // namespace Karvel::Scripts::Game::World
