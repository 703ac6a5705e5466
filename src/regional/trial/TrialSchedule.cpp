#include "regional/trial/TrialSchedule.h"

#include "regional/WholeNumber.h"

namespace Karvel::Scripts::Regional {

TrialSchedule TrialSchedule::Parse(std::string_view text) {
    const std::size_t separator = text.find('#');
    if (separator == std::string_view::npos) {
        return {};
    }
    const auto requiredLevel = ParseWholeNumber(text.substr(0, separator));
    const auto interval = ParseWholeNumber(text.substr(separator + 1));
    return requiredLevel && interval ? TrialSchedule{*requiredLevel, *interval} : TrialSchedule{};
}

bool TrialSchedule::Includes(int level) const {
    return level == requiredLevel || (level > requiredLevel && interval > 0 && (level - requiredLevel) % interval == 0);
}

} // namespace Karvel::Scripts::Regional
