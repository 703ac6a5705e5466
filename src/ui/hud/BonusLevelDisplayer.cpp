/*
 * Switches its own object off at creation unless the level is a bonus level.
 */
#include "ui/hud/BonusLevelDisplayer.h"

#include "world/levels/ILocationInfoHolder.h"

namespace Karvel::Scripts::UI::Displays {

void BonusLevelDisplayer::OnCreate() {
    if (!_locationInfoHolder->IsBonusLevel()) {
        GetObject().SetActive(false);
    }
}

} // namespace Karvel::Scripts::UI::Displays
