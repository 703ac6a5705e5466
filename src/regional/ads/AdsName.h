#pragma once

#include <string>
#include <string_view>

#include "host/engine/PerRun.h"

namespace Karvel::Scripts::Regional {

/// The regional layer's shared names and remote values.
class AdsName {
public:
    static constexpr std::string_view exit_game = "exit_game";
    /// The native banner, with the share of the screen's width that every screen gives it.
    static constexpr std::string_view load_msg = "load_msg";
    static constexpr float LoadMsgRate = 0.7f;
    static constexpr int CustomerSpeedTime = 40;

    /// Whether this run began in test or material mode.
    static bool& isTest() { return Host::PerRun<AdsName>()._isTest; }
    /// The attack trial's schedule: the first level and the interval, joined by "#". The remote configuration may
    /// replace it with any text.
    static std::string& level_try() { return Host::PerRun<AdsName>()._levelTry; }

private:
    bool _isTest = false;
    std::string _levelTry = "7#2";
};

} // namespace Karvel::Scripts::Regional
