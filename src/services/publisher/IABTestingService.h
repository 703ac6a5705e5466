/*
 * Lets game code ask for the player's cohort as text, whichever implementation supplies it.
 */
#pragma once

#include <string>

#include "services/ServicesFwd.h"

namespace Karvel::Scripts::Services::ABTesting {

class IABTestingService {
public:
    virtual ~IABTestingService() = default;

    virtual std::string GetPlayerCohort() const = 0;
};

} // namespace Karvel::Scripts::Services::ABTesting
