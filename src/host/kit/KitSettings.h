#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace Host {

class Node;

/// What the local kit answers.
struct KitSettings {
    enum class Rewarded { Granted, Refused, Unavailable };

    template <class T>
    using Table = std::map<std::string, T, std::less<>>;

    Rewarded rewarded = Rewarded::Granted;
    /// Whether banners, native slots and interstitials are drawn as well as recorded.
    bool fill = false;
    std::string cohort;
    Table<std::string> config;
    Table<std::string> switches;
    Table<bool> queries;
    bool channelExitDialog = false;

    /// Reads the map of a kit file. A mistake is fatal, and names the line and what is allowed there.
    static KitSettings From(const Node& map);
};

/// The answers of this run, which may be changed at any time.
KitSettings& KitAnswers();

/// Sets the answers of this run from a kit file.
void LoadKitFile(const std::filesystem::path& file);

} // namespace Host
