/*
 * Ties the numbers of a size stage to the string keys they are described under. All of them are
 * optional, and their starting values stand in the header.
 */
#include "creature/body/CreatureSettings.h"

namespace Karvel::Scripts::Game::Player {

// The keys are written apart from the member names, so a member can be renamed as long as its
// string stays the same. A new setting needs a line here as well as its field and getter.
void CreatureSettings::Describe(Host::Fields& fields) {
    // Keep this above zero: CreatureMovement::PaceOverStage divides by it.
    fields.Optional("moveSpeed", _moveSpeed);
    fields.Optional("climbSpeed", _climbSpeed);
    fields.Optional("distanceToStartClimb", _distanceToStartClimb);
    fields.Optional("delayBetweenLegsUpdate", _delayBetweenLegsUpdate);
    fields.Optional("legsStartHeight", _legsStartHeight);
    fields.Optional("sphereSize", _sphereSize);
    // Legs are taken from the front of the creature's list, so a count beyond its length simply
    // puts all of them in use.
    fields.Optional("legsCount", _legsCount);
    fields.Optional("endPointsParentSize", _endPointsParentSize);
    fields.Optional("attackBehaviourRadius", _attackBehaviourRadius);
    fields.Optional("distanceToStartAttack", _distanceToStartAttack);
    fields.Optional("couchZOffset", _couchZOffset);
    fields.Optional("stepMaxAllowedLength", _stepMaxAllowedLength);
    fields.Optional("stepMaxAllowedLengthMultiplier", _stepMaxAllowedLengthMultiplier);
    fields.Optional("stepDistanceInFront", _stepDistanceInFront);
    fields.Optional("stepRandomCircleRadius", _stepRandomCircleRadius);
    fields.Optional("stepDistanceToWallCheck", _stepDistanceToWallCheck);
    fields.Optional("animationYMultiplier", _animationYMultiplier);
    fields.Optional("legShowDuration", _legShowDuration);
    fields.Optional("legHideDuration", _legHideDuration);
    fields.Optional("damageMultiplier", _damageMultiplier);
    fields.Optional("addHealthMultiplier", _addHealthMultiplier);
    fields.Optional("steppedForceMultiplier", _steppedForceMultiplier);
    fields.Optional("throwForceMultiplier", _throwForceMultiplier);
    fields.Optional("cameraDistance", _cameraDistance);
    fields.Optional("minMaxDecimateHideDuration", _minMaxDecimateHideDuration);
    fields.Optional("minMaxDecimateHideDelay", _minMaxDecimateHideDelay);
}

} // namespace Karvel::Scripts::Game::Player
