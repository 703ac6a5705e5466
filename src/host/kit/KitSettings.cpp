/*
 * Turns the parsed map of a kit file into the settings that the local kit answers from.
 * KitSettings::From hands each entry to the reader for its key, and a reader reports a mistake
 * through Fail on the offending node. LoadKitFile replaces the run's whole settings object, so a
 * key left out of the file goes back to its default.
 */
#include "host/kit/KitSettings.h"

#include <array>

#include <fmt/format.h>

#include "host/Host.h"

namespace Host {

namespace {

// Must keep the order of KitSettings::Rewarded, because ReadRewarded casts the index of the name
// it finds: "refused" is at 1, the value of Rewarded::Refused.
constexpr std::array<std::string_view, 3> RewardedNames{"granted", "refused", "unavailable"};

// The match is exact, so "True" and "1" are refused as well.
bool ReadFlag(const Node::Entry& entry) {
    if (entry.value.Text() != "true" && entry.value.Text() != "false") {
        entry.value.Fail(fmt::format("{} must be true or false", entry.key));
    }
    return entry.value.Text() == "true";
}

std::string ReadText(const Node::Entry& entry) {
    if (!entry.value.IsScalar()) {
        entry.value.Fail(fmt::format("{} must be a text", entry.key));
    }
    return entry.value.Text();
}

KitSettings::Rewarded ReadRewarded(const Node::Entry& entry) {
    const auto name = std::ranges::find(RewardedNames, entry.value.Text());
    if (name == RewardedNames.end()) {
        // The cast below relies on Fail not returning: for an unknown name the index would be 3,
        // which is no enumerator.
        entry.value.Fail(fmt::format("{} must be granted, refused or unavailable", entry.key));
    }
    return static_cast<KitSettings::Rewarded>(name - RewardedNames.begin());
}

template <class T>
KitSettings::Table<T> ReadTable(const Node::Entry& entry, T (*read)(const Node::Entry&)) {
    if (!entry.value.IsMap()) {
        entry.value.Fail(fmt::format("{} must be a map, such as {{name: value}}", entry.key));
    }
    KitSettings::Table<T> table;
    for (const Node::Entry& row : entry.value.Entries()) {
        // The reader gets the row and not the table, so a bad value is reported under its own key.
        // If a key came twice, emplace would keep the first.
        table.emplace(row.key, read(row));
    }
    return table;
}

} // namespace

KitSettings KitSettings::From(const Node& map) {
    constexpr std::string_view Keys = "rewarded, fill, cohort, config, switches, queries and channelExitDialog";
    if (!map.IsMap()) {
        map.Fail(fmt::format("a kit file is a map; its keys are {}", Keys));
    }
    KitSettings settings;
    for (const Node::Entry& entry : map.Entries()) {
        if (entry.key == "rewarded") {
            settings.rewarded = ReadRewarded(entry);
        } else if (entry.key == "fill") {
            settings.fill = ReadFlag(entry);
        } else if (entry.key == "cohort") {
            settings.cohort = ReadText(entry);
        } else if (entry.key == "config") {
            settings.config = ReadTable(entry, ReadText);
        } else if (entry.key == "switches") {
            settings.switches = ReadTable(entry, ReadText);
        } else if (entry.key == "queries") {
            settings.queries = ReadTable(entry, ReadFlag);
        } else if (entry.key == "channelExitDialog") {
            settings.channelExitDialog = ReadFlag(entry);
        } else {
            // Refusing unknown keys keeps a misspelt one from quietly leaving its setting at the
            // default.
            entry.value.Fail(fmt::format("unknown key {}; the keys of a kit file are {}", entry.key, Keys));
        }
    }
    return settings;
}

KitSettings& KitAnswers() {
    return PerRun<KitSettings>();
}

void LoadKitFile(const std::filesystem::path& file) {
    // With the error code this does not throw: a directory or a path that cannot be examined ends
    // in the same message as a missing file.
    if (std::error_code error; !std::filesystem::is_regular_file(file, error)) {
        throw FatalError(fmt::format("{}: there is no such kit file", file.string()));
    }
    // The assignment comes after the whole file has been read, so the answers are never half
    // replaced.
    KitAnswers() = KitSettings::From(Node::ParseFile(file, file.string()));
}

} // namespace Host
