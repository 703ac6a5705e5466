#pragma once

#include <string>
#include <string_view>

#include "host/Host.h"

namespace Karvel::Scripts::Regional {

/// Sends the game's own analytics events to the regional kit.
class TjDataManager final : public Host::Component {
public:
    static constexpr std::string_view NoBuffs = "0";

    /// The last one created.
    static inline Host::Ref<TjDataManager> Instance;

    /// The name of the last boost taken for an advert; the next level result reports it.
    std::string buffs{NoBuffs};

    /// A level's result: 1 for won, 0 for lost.
    void self_game(std::string_view level, int complete);
    /// A lost bonus level, with its coins.
    void self_game1(std::string_view level, std::string_view results) const;
    /// A skin's id, and how it was got: "1" for coins, "2" for an advert.
    void self_character(std::string_view skins, std::string_view getSkin) const;
    void self_character_attack(std::string_view attack) const;
    void self_upgrade(std::string_view name, std::string_view level) const;

private:
    void OnCreate() override { Instance = this; }
};

} // namespace Karvel::Scripts::Regional
