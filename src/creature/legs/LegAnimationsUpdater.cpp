/*
 * Samples the listed settings once on creation, then blends them each frame from one clock, so
 * that limbs sharing a setting get the same offsets.
 */
#include "creature/legs/LegAnimationsUpdater.h"

#include "creature/legs/LegAnimationSetting.h"

namespace Karvel::Scripts::Game::Player {

void LegAnimationsUpdater::Describe(Host::Fields& fields) {
    fields.Required("animationSettings", _animationSettings);
    fields.Optional("legsResolution", _legsResolution);
}

void LegAnimationsUpdater::OnCreate() {
    for (LegAnimationSetting* setting : _animationSettings) {
        // Blend has nothing to fill until this has run.
        setting->Sample(_legsResolution);
    }
}

void LegAnimationsUpdater::OnUpdate() {
    for (LegAnimationSetting* setting : _animationSettings) {
        setting->Blend(Host::Time::Now());
    }
}

} // namespace Karvel::Scripts::Game::Player
