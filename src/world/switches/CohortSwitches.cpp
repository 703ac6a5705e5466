/*
 * Asks the testing service for the player's cohort as the object is created, and switches the
 * object off if the subclass hides it from that cohort.
 */
#include "world/switches/CohortSwitches.h"

#include "services/publisher/IABTestingService.h"

namespace Karvel::Scripts::Game::World {

void CohortSwitch::OnCreate() {
    if (IsHiddenFrom(_abTestingService->GetPlayerCohort())) {
        GetObject().SetActive(false);
    }
}

bool DeactivateForCohorts::IsHiddenFrom(const std::string& cohort) const {
    // Only an exact match counts, and an empty list hides the object from nobody.
    return std::ranges::find(_cohorts, cohort) != _cohorts.end();
}

} // namespace Karvel::Scripts::Game::World
