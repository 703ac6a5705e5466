/*
 * Turns calls from the game into custom events with text parameters for the regional kit. Two
 * kinds of result share one event name, and so do the two character calls; the parameter keys tell
 * them apart. The one piece of state is the public boost name, which self_game sends and then
 * resets.
 */
#include "regional/analytics/TjDataManager.h"

#include <fmt/format.h>

#include "host/kit/Kits.h"

namespace Karvel::Scripts::Regional {

namespace {

constexpr std::string_view GameEvent = "self_game";
constexpr std::string_view CharacterEvent = "self_character";
constexpr std::string_view UpgradeEvent = "self_upgrade";

} // namespace

void TjDataManager::self_game(std::string_view level, int complete) {
    Host::RegionalKit().CustomEvent(GameEvent,
                                    {{"level", level}, {"complete", fmt::to_string(complete)}, {"buffs", buffs}});
    // Reset only after the event has taken the value, so a boost counts for a single result: the
    // next one reports "0" unless another is set.
    buffs = std::string(NoBuffs);
}

void TjDataManager::self_game1(std::string_view level, std::string_view results) const {
    Host::RegionalKit().CustomEvent(GameEvent, {{"bonus", level}, {"results", results}});
}

void TjDataManager::self_character(std::string_view skins, std::string_view getSkin) const {
    Host::RegionalKit().CustomEvent(CharacterEvent, {{"skins", skins}, {"getSkin", getSkin}});
}

void TjDataManager::self_character_attack(std::string_view attack) const {
    Host::RegionalKit().CustomEvent(CharacterEvent, {{"attack", attack}});
}

void TjDataManager::self_upgrade(std::string_view name, std::string_view level) const {
    // The upgrade's name is itself the key: name "speed" with level "3" sends speed = 3.
    Host::RegionalKit().CustomEvent(UpgradeEvent, {{name, level}});
}

} // namespace Karvel::Scripts::Regional
