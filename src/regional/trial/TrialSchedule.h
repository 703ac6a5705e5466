#pragma once

#include <string_view>

namespace Karvel::Scripts::Regional {

/// The levels at which an attack is offered for trial.
struct TrialSchedule {
    int requiredLevel = 7;
    /// With 0 there is one offer only; its sign does not matter.
    int interval = 2;

    /// Reads "level#interval", each an integer; anything after a second "#" is not read. Text that is not two
    /// integers leaves the built-in schedule in force.
    static TrialSchedule Parse(std::string_view text);

    bool Includes(int level) const;
};

} // namespace Karvel::Scripts::Regional
