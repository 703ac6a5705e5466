#pragma once

#include <string_view>

namespace Karvel::Scripts::Regional {

/// The levels at which an attack is offered for trial.
struct TrialSchedule {
    int requiredLevel = 7;
    /// With 0 there is one offer only.
    int interval = 2;

    /// Reads "level#interval". Any other text leaves the built-in schedule in force.
    static TrialSchedule Parse(std::string_view text);

    bool Includes(int level) const;
};

} // namespace Karvel::Scripts::Regional
