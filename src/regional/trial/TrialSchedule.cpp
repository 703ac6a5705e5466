/*
 * Turns a short text into a level schedule and tests levels against it.
 */
#include "regional/trial/TrialSchedule.h"

#include <cstdint>

#include "regional/Integer.h"

namespace Karvel::Scripts::Regional {

TrialSchedule TrialSchedule::Parse(std::string_view text) {
    const std::size_t separator = text.find('#');
    if (separator == std::string_view::npos) {
        return {};
    }
    const std::string_view rest = text.substr(separator + 1);
    const auto requiredLevel = ParseInteger(text.substr(0, separator));
    // Without a second "#", find returns npos and substr takes all the rest.
    const auto interval = ParseInteger(rest.substr(0, rest.find('#')));
    return requiredLevel && interval ? TrialSchedule{*requiredLevel, *interval} : TrialSchedule{};
}

bool TrialSchedule::Includes(int level) const {
    // Widened to 64 bits so that extreme levels cannot overflow. With 7 and 2, levels 7, 9 and 11
    // are included, but 5 and 8 are not.
    const std::int64_t sinceRequired = std::int64_t{level} - requiredLevel;
    return sinceRequired >= 0 && (interval == 0 ? sinceRequired == 0 : sinceRequired % interval == 0);
}

} // namespace Karvel::Scripts::Regional
