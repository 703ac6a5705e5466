#pragma once

#include "support/Playtest.h"

namespace Testing {

/// A record that holds only a level number, and further fields of PlayerData.
inline std::string RecordAt(int level, const Json& player = Json::object()) {
    return Json{{"ProgressData", {{"Level", level}}}, {"PlayerData", player}}.dump();
}

inline Json LevelOf(Playtest& game) {
    return game.Record()["ProgressData"]["Level"];
}

inline Json WaitForFlow(Playtest& game, const std::string& flowState) {
    return game.WaitUntil([&flowState](const Json& state) { return state["flowState"] == flowState; });
}

/// Plays as badly as one can: creeps up the level, and stays wherever it hurts, until a screen says that it is over.
inline void BlunderToDeath(Playtest& game) {
    constexpr double Glance = 0.25;
    constexpr int Patience = 8;
    constexpr int MostGlances = 1200;

    game.Do("resume");
    game.Journal();
    double health = game.State()["health"];
    int sinceHurt = Patience;
    for (int glance = 0; glance < MostGlances; ++glance) {
        game.Wait(Glance);
        const Json state = game.State();
        if (state["screen"] != "GameplayScreen") {
            game.Do("lift");
            return;
        }
        sinceHurt = state["health"] < std::exchange(health, state["health"]) ? 0 : sinceHurt + 1;
        game.Do(sinceHurt < Patience ? "drag 0 0" : "drag 0 0.5");
    }
    throw std::runtime_error("the creature would not die");
}

} // namespace Testing
